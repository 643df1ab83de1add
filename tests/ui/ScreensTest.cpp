// The window on particular screens, each suite run by CTest on the offscreen screen it needs (see
// CMakeLists.txt) and skipped on others: a 1366 by 768 screen and a screen of device pixel ratio 1.5.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <cmath>
#include <vector>

#include "MainFormFixture.h"
#include "ScratchSettings.h"

namespace vg::ui::test {
namespace {

struct WithScratchSettings {
    ScratchSettings settings;
};

class ScreenTest : protected WithScratchSettings, public MainFormTest {
protected:
    ScreenTest() {
        form.show();
        form.move(289, 114);
    }
    QRect available() { return form.screen()->availableGeometry(); }
    qreal ratio() { return form.devicePixelRatioF(); }
    ViewMenu& view() { return form.View1(); }
    std::vector<int> enabledSteps() {
        std::vector<int> steps;
        for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
            if (view().ZoomStep(zoom).isEnabled()) steps.push_back(zoom);
        }
        return steps;
    }
};

using SmallScreen = ScreenTest;

TEST_F(SmallScreen, LargestLabyrinthMovesUpJustEnoughToStayOnTheScreen) {
    if (available() != QRect(0, 0, 1366, 768) || ratio() != 1) GTEST_SKIP() << "needs the 1366 by 768 screen";
    throughDoor([&] { return game().StartNewLabyrinth(30, 30); });  // Edit mode: the tallest window
    const QRect frame = form.frameGeometry();
    EXPECT_GT(114 + frame.height(), 768);  // where the window would have run off the bottom
    EXPECT_EQ(frame.left(), 289);
    EXPECT_EQ(frame.bottom(), 767);

    open("corridor.lbr");  // a smaller window stays where the larger one was put
    EXPECT_EQ(form.frameGeometry().topLeft(), frame.topLeft());
}

TEST_F(SmallScreen, ZoomStepsThatWouldRunOffTheScreenAreDisabled) {
    if (available() != QRect(0, 0, 1366, 768) || ratio() != 1) GTEST_SKIP() << "needs the 1366 by 768 screen";
    view().ZoomStep(4).trigger();
    const struct {
        int rows;
        int cols;
        std::vector<int> enabled;
        int zoom;
    } cases[] = {
        {5, 5, {1, 2, 3, 4}, 4},
        {12, 12, {1, 2}, 2},  // 282 board pixels: 846 at zoom 3 is taller than the screen
        {30, 30, {1}, 1},
        {5, 5, {1, 2, 3, 4}, 4},  // the chosen zoom comes back with a labyrinth it fits
    };
    for (const auto& c : cases) {
        throughDoor([&] { return game().StartNewLabyrinth(c.rows, c.cols); });
        EXPECT_EQ(enabledSteps(), c.enabled) << c.rows << "x" << c.cols;
        EXPECT_EQ(view().Zoom(), c.zoom) << c.rows << "x" << c.cols;
        EXPECT_TRUE(view().ZoomStep(c.zoom).isChecked()) << c.rows << "x" << c.cols;
        EXPECT_EQ(view().ZoomIn().isEnabled(), c.zoom < 4 && c.enabled.back() > c.zoom) << c.rows << "x" << c.cols;
        EXPECT_TRUE(available().contains(form.frameGeometry())) << c.rows << "x" << c.cols;
    }
    EXPECT_EQ(view().ChosenZoom(), 4);
}

using FractionalRatio = ScreenTest;

TEST_F(FractionalRatio, BoardIsDrawnAtTwoDevicePixelsPerBoardPixel) {
    if (ratio() != 1.5) GTEST_SKIP() << "needs a screen of ratio 1.5";
    open("corridor.lbr");
    EXPECT_EQ(form.Canvas().size(), QSize(190, 190));  // 284 device pixels, rounded up to whole logical ones
    EXPECT_EQ(form.width(), 190);
    const QImage screen = form.Canvas().grab().toImage();
    ASSERT_EQ(screen.size(), QSize(285, 285));
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb expected = x < 284 && y < 284 ? pixel(x / 2, y / 2) : White;  // the sliver past the image
            ASSERT_EQ(screen.pixel(x, y) | 0xFF000000u, expected) << x << "," << y;
        }
    }

    form.View1().ZoomStep(2).trigger();  // three device pixels per board pixel: 426, exactly 284 logical
    EXPECT_EQ(form.Canvas().size(), QSize(284, 284));
    const QImage zoomed = form.Canvas().grab().toImage();
    ASSERT_EQ(zoomed.size(), QSize(426, 426));
    EXPECT_EQ(zoomed.copy(3 * 61, 3 * 81, 60, 60), BoardPictures().ImT.scaled(60, 60).convertToFormat(zoomed.format()));
}

// A window manager that rounds the window to whole device pixels leaves the canvas a logical pixel short of the
// zoom's size: the board keeps the zoom's scale instead of dropping a step inside wide margins.
TEST_F(FractionalRatio, ACanvasRoundedALogicalPixelShortKeepsTheZoomsScale) {
    if (ratio() != 1.5) GTEST_SKIP() << "needs a screen of ratio 1.5";
    open("corridor.lbr");
    const struct {
        int zoom;
        int boardDevicePixels;
    } cases[] = {{2, 426}, {4, 852}};
    for (const auto& c : cases) {
        form.View1().Choose(c.zoom);
        resizeCanvasTo(form.Canvas().size() - QSize(1, 1));
        EXPECT_EQ(142 * form.Canvas().Scale().DevicePixels(), c.boardDevicePixels) << "zoom " << c.zoom;
        EXPECT_EQ(form.Canvas().Scale().Offset(), QPoint(0, 0)) << "zoom " << c.zoom;
    }
}

// A theme drawn at any scale draws at the screen's own resolution: one image pixel per device pixel.
TEST_F(FractionalRatio, TheSmoothThemeDrawsAtTheScreensResolution) {
    if (ratio() != 1.5) GTEST_SKIP() << "needs a screen of ratio 1.5";
    open("corridor.lbr");
    form.View1().ThemeItem(ThemeName::Smooth).trigger();
    EXPECT_EQ(form.Canvas().size(), QSize(190, 190));
    EXPECT_DOUBLE_EQ(form.Canvas().ImageScale(), 285.0 / 142);
    EXPECT_EQ(form.Canvas().Image().size(), QSize(285, 285));
    const QImage screen = form.Canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen, form.Canvas().Image()) << "shown as drawn, without scaling";
}

TEST_F(FractionalRatio, ClicksFallOnTheBoardPixelUnderThePointer) {
    if (ratio() != 1.5) GTEST_SKIP() << "needs a screen of ratio 1.5";
    open("corridor.lbr");  // hero at (4, 3); the left neighbour ends at board pixel 41, logical 54.67
    QTest::mousePress(&form.Canvas(), Qt::LeftButton, {}, {54, 120});  // board pixel 40: two cells away
    EXPECT_EQ(game().Play().History().CountMoves(), 0);
    QTest::mousePress(&form.Canvas(), Qt::LeftButton, {}, {55, 120});  // board pixel 41
    EXPECT_EQ(game().Play().History().CountMoves(), 1);
}

}  // namespace
}  // namespace vg::ui::test
