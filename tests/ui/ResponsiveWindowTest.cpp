// During a long replay the window keeps handling everything but user input, and neither a
// close request nor a command that arrives meanwhile cuts the replay short.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "MainFormFixture.h"

namespace vg::ui::test {
namespace {

// The worked example, whose recorded solution of six moves leads out.
class Replay : public MainFormTest {
protected:
    Replay() {
        script.openNames.push_back(std::string(VG_TEST_DATA) + "/worked-example.lbr");
        form.Open1Click();
        form.show();
        form.SetFrameHook([this](const QImage&) { ++frames; });
    }
    int frames = 0;
};

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(Replay, TimersAndPaintsAreHandledBetweenFrames) {
    int ticksDuringFrames = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticksDuringFrames += frames > 0; });
    ticker.start(0);
    PaintCounter counter;
    form.StatusBar1().installEventFilter(&counter);
    form.ShowSolution1Click();
    const int paintsDuringReplay = counter.paints;
    ticker.stop();
    EXPECT_GT(frames, 6 * 21);
    EXPECT_GT(ticksDuringFrames, 0);
    EXPECT_GT(paintsDuringReplay, 0) << "the move count changed on the screen while the replay ran";
    EXPECT_EQ(game().Play().Mode(), ModeExit);
}

TEST_F(Replay, ACloseRequestedDuringTheReplayClosesTheWindowAfterIt) {
    std::vector<bool> visibleAtFrame;
    form.SetFrameHook([&](const QImage&) { visibleAtFrame.push_back(form.isVisible()); });
    QTimer::singleShot(0, &form, [this] { form.close(); });
    form.ShowSolution1Click();
    ASSERT_FALSE(visibleAtFrame.empty());
    EXPECT_EQ(std::count(visibleAtFrame.begin(), visibleAtFrame.end(), false), 0);
    EXPECT_GE(visibleAtFrame.size(), 6u * 21u) << "the replay ran to its end";
    EXPECT_EQ(game().Play().Mode(), ModeExit);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Replay, ACommandArrivingDuringTheReplayRunsAfterIt) {
    // Each frame draws a move the game has made already, so the board is the starting one only after a restart.
    std::vector<bool> restartedAtFrame;
    form.SetFrameHook(
        [&](const QImage&) { restartedAtFrame.push_back(game().Play().Board() == game().Play().StoredBoard()); });
    QTimer::singleShot(0, &form, [this] { form.Reset1Click(); });
    form.ShowSolution1Click();
    ASSERT_FALSE(restartedAtFrame.empty());
    EXPECT_EQ(std::count(restartedAtFrame.begin(), restartedAtFrame.end(), true), 0);
    EXPECT_GE(restartedAtFrame.size(), 6u * 21u) << "the replay ran to its end";
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(game().Play().Board(), game().Play().StoredBoard()) << "the restart came after the replay";
}

}  // namespace
}  // namespace vg::ui::test
