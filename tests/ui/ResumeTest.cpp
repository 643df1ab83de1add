// A game left in mid-play is taken up again where it was, whichever way its labyrinth is opened, after the window
// (and with it everything but the settings) has been made afresh; a start reopens the last labyrinth unless the
// player turned that off, and a first start opens the levels window beside the main window.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "JourneyFixture.h"
#include "ManualFrameClock.h"
#include "commands/CommandKeys.h"
#include "files/LabyrinthKey.h"

namespace vg::ui::test {
namespace {

class Resume : public JourneyTest {
protected:
    Resume() {
        lure = level("01-lure.lbr", NearExitSolved);  // hero at (1, 2) beside the exit; the solution is LU
        level("02-catch.lbr", Catch);
    }
    // Two moves that keep the hero in play: a pass, then a step down.
    void leaveAGame() {
        open(lure);
        keys({Qt::Key_Space, Qt::Key_Down});
        ASSERT_EQ(game().Play().History().Letters(), "PD");
    }
    std::string history() { return game().Play().History().Letters(); }
    QString lure;
};

TEST_F(Resume, AGameLeftMidwayIsTakenUpWhereItWasWhicheverWayTheLabyrinthIsOpened) {
    leaveAGame();
    const Lattice leftAt = game().Play().Board();
    // The pack of a working folder, for Continue: a copy of the labyrinth, known by its content all the same.
    vg::test::ScratchDir work;
    const QString pack = QString::fromStdString(work.Path().string()) + "/Labirints";
    QDir().mkpath(pack);
    QFile::copy(lure, pack + "/01-copy.lbr");
    const WorkingDirectory inWork(QString::fromStdString(work.Path().string()));
    const struct {
        const char* route;
        std::function<void()> open;
        QString file;
    } routes[] = {
        {"File > Open", [this] { open(lure); }, lure},
        {"Levels > Continue", [this] { form->Continue1Click(); }, pack + "/01-copy.lbr"},
        {"Open Recent", [this] { form->OpenRecent1Click(lure); }, lure},
        {"the levels window", [this] { emit journey().Levels().OpenRequested(lure); }, lure},
        {"the command line", [this] { form->OpenLabyrinthFile(QFile::encodeName(lure).toStdString()); }, lure},
    };
    for (const auto& r : routes) {
        Start();
        r.open();
        EXPECT_EQ(current(), r.file) << r.route;
        EXPECT_EQ(history(), "PD") << r.route;
        EXPECT_EQ(game().Play().Board(), leftAt) << r.route;
        EXPECT_EQ(form->StatusBar1().Text(StatusPanel::Moves), "2") << r.route;
        EXPECT_EQ(notice(), QStringLiteral(u"Resumed at move 2 — Enter starts again")) << r.route;
    }
}

TEST_F(Resume, StartingAgainOrEscapingLeavesNothingToTakeUp) {
    leaveAGame();
    Start();
    open(lure);
    keys({Qt::Key_Return});
    Start();
    open(lure);
    EXPECT_EQ(history(), "");
    EXPECT_EQ(notice(), "");

    keys({Qt::Key_Left});  // one step from the exit
    Start();
    open(lure);
    ASSERT_EQ(history(), "L");
    keys({Qt::Key_Up});
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    Start();
    open(lure);
    EXPECT_EQ(history(), "");
}

// Help given in a game still counts once it is taken up again.
TEST_F(Resume, AGameTakenUpKeepsTheHelpGivenInIt) {
    form->SetFrameClock(std::make_unique<ManualFrameClock>());
    open(lure);
    form->SetFrameHook([this](const QImage&) {
        QCoreApplication::postEvent(&form->Canvas(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    form->EscapeFromHere1Click();  // stopped after its first move, Left
    ASSERT_EQ(history(), "L");
    Start();
    open(lure);
    ASSERT_EQ(history(), "L");
    keys({Qt::Key_Up});
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    const LabyrinthProgress progress =
        journey().PlayerProgress().Of(LabyrinthKey(game().Play().StoredBoard(), game().Play().Dims()));
    EXPECT_FALSE(progress.solved);
    EXPECT_TRUE(progress.solvedWithHelp);
}

TEST_F(Resume, AStartReopensTheLastLabyrinthWhereItWasLeft) {
    leaveAGame();
    Start();
    form->StartUp(std::nullopt);
    EXPECT_EQ(current(), lure);
    EXPECT_EQ(history(), "PD");
    EXPECT_EQ(notice(), QStringLiteral(u"Resumed at move 2 — Enter starts again"));
    EXPECT_FALSE(journey().Levels().isVisible());

    // A labyrinth named on the command line comes instead.
    Start();
    form->StartUp(QFile::encodeName(level("03-other.lbr", NearExitEdited)).toStdString());
    EXPECT_EQ(LevelName(current()), "03-other");
}

TEST_F(Resume, WithTheOptionOffAStartShowsTheEmptyBoardAndOpeningTheLabyrinthStillResumes) {
    leaveAGame();
    QAction& option = form->View1().ReopenLastItem();
    EXPECT_TRUE(option.isChecked()) << "on at first";
    option.trigger();
    Start();
    EXPECT_FALSE(form->View1().ReopenLast()) << "remembered";
    form->StartUp(std::nullopt);
    EXPECT_EQ(game().Play().Dims(), (Dimensions{7, 7}));
    EXPECT_EQ(game().Record().Source(), FileSourceNone);
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(form->windowTitle(), "Vantor and Grusvald");
    EXPECT_FALSE(journey().Levels().isVisible());
    open(lure);
    EXPECT_EQ(history(), "PD");
}

// Beside the main window where the screen has room: see FirstStartOnALargeScreen.
TEST_F(Resume, AFirstStartShowsTheEmptyBoardAndTheLevelsWindow) {
    form->StartUp(std::nullopt);  // on the fixture's settings, which hold nothing yet
    ASSERT_TRUE(journey().Levels().isVisible());
    EXPECT_EQ(game().Play().Dims(), (Dimensions{7, 7}));
    EXPECT_EQ(game().Record().Source(), FileSourceNone);
    EXPECT_TRUE(form->screen()->availableGeometry().contains(journey().Levels().frameGeometry()));
    journey().Levels().reject();

    Start();  // the settings hold something now: no first start any more
    form->StartUp(std::nullopt);
    EXPECT_FALSE(journey().Levels().isVisible());
}

}  // namespace
}  // namespace vg::ui::test
