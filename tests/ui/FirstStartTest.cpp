// The first start, on settings that hold nothing yet: the zoom that fits the player's screen with room for the
// title and the menus, and the levels window beside the main window. The screen suites run on the offscreen
// screens configured for them (see CMakeLists.txt) and are skipped on others.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "JourneyFixture.h"
#include "window/WindowPlacement.h"

namespace vg::ui::test {
namespace {

TEST(FirstStartZoom, IsTheLargestStepAtLeast360WideThatFitsElseTheLargestThatFits) {
    const struct {
        const char* what;
        int boardWidth;    // of the window at zoom 1
        int screenHeight;  // the window is as high as it is wide
        int zoom;
    } cases[] = {
        {"room for every step", 142, 2000, 4},
        {"the largest step too high", 142, 500, 3},
        {"only steps below 360 fit", 142, 300, 2},
        {"none fits", 800, 300, 1},
        {"a wide labyrinth, wide enough at zoom 1", 642, 700, 1},
    };
    for (const auto& c : cases) {
        const auto windowAt = [&](int zoom) { return QSize(c.boardWidth * zoom, c.boardWidth * zoom); };
        const auto fits = [&](QSize size) { return size.height() <= c.screenHeight; };
        EXPECT_EQ(FirstStartZoom(windowAt, fits), c.zoom) << c.what;
    }
}

class FirstStartScreen : public JourneyTest {
protected:
    QRect available() { return form->screen()->availableGeometry(); }
    void startOnAFreshStore() {
        form->move(40, 40);
        form->StartUp(std::nullopt);
        QCoreApplication::processEvents();
    }
    // The main window in the middle of the screen; the levels window beside it where there is room, else over a
    // side of it, never over the whole board, and never modal; closed, the empty board says what to do.
    void expectAGuidedStart() {
        startOnAFreshStore();
        const QRect main = form->frameGeometry();
        EXPECT_LE((main.center() - available().center()).manhattanLength(), 2) << "the main window's centre";
        ASSERT_TRUE(journey().Levels().isVisible());
        EXPECT_EQ(journey().Levels().windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        const QRect levels = journey().Levels().frameGeometry();
        const auto text = [](const QRect& r) {
            return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.left()).arg(r.top());
        };
        RecordProperty("main window", text(main).toStdString());
        RecordProperty("levels window", text(levels).toStdString());
        EXPECT_TRUE(available().contains(levels));
        const QRect board(form->Canvas().mapToGlobal(QPoint(0, 0)), form->Canvas().size());
        EXPECT_FALSE(levels.contains(board)) << "the board hidden";
        if (levels.right() + 1 + main.width() <= available().right() + 1 || levels.left() > main.right()) {
            EXPECT_FALSE(levels.intersects(main)) << "room beside the main window";
        }
        EXPECT_FALSE(journey().Notice().Showing());
        journey().Levels().reject();
        EXPECT_TRUE(journey().Notice().Showing());
        EXPECT_EQ(journey().Notice().text(), QStringLiteral("File > Open or Levels > Continue (Ctrl+K) to play."));
    }
};

using FirstStartOnASmallScreen = FirstStartScreen;

TEST_F(FirstStartOnASmallScreen, TakesTheLargestZoomThatFits) {
    if (available() != QRect(0, 0, 800, 600)) GTEST_SKIP() << "needs the 800 by 600 screen";
    startOnAFreshStore();
    EXPECT_EQ(form->View1().Zoom(), 3);  // at 4 the window would be over 600 high
    EXPECT_GE(form->width(), LeastFirstStartWidth);
    EXPECT_TRUE(FitsScreen(*form, form->size()));
    EXPECT_TRUE(journey().Levels().isVisible());
    journey().Levels().reject();

    Start();  // a later start keeps the zoom remembered
    EXPECT_EQ(form->View1().Zoom(), 3);
}

TEST_F(FirstStartOnASmallScreen, GuidesThePlayer) {
    if (available() != QRect(0, 0, 800, 600)) GTEST_SKIP() << "needs the 800 by 600 screen";
    expectAGuidedStart();
}

using FirstStartOnAMiddleScreen = FirstStartScreen;

TEST_F(FirstStartOnAMiddleScreen, GuidesThePlayer) {
    if (available() != QRect(0, 0, 1024, 768)) GTEST_SKIP() << "needs the 1024 by 768 screen";
    expectAGuidedStart();
}

using FirstStartOnALargeScreen = FirstStartScreen;

TEST_F(FirstStartOnALargeScreen, GuidesThePlayer) {
    if (available() != QRect(0, 0, 2560, 1440)) GTEST_SKIP() << "needs the 2560 by 1440 screen";
    expectAGuidedStart();
}

TEST_F(FirstStartOnALargeScreen, TakesZoomFourAndOpensTheLevelsWindowBesideTheMainWindow) {
    if (available() != QRect(0, 0, 2560, 1440)) GTEST_SKIP() << "needs the 2560 by 1440 screen";
    startOnAFreshStore();
    EXPECT_EQ(form->View1().Zoom(), 4);
    ASSERT_TRUE(journey().Levels().isVisible());
    const QRect main = form->frameGeometry();
    const QRect levelsWindow = journey().Levels().frameGeometry();
    EXPECT_GT(levelsWindow.left(), main.right());
    EXPECT_EQ(levelsWindow.top(), main.top());
    EXPECT_TRUE(available().contains(levelsWindow));
    journey().Levels().reject();
}

}  // namespace
}  // namespace vg::ui::test
