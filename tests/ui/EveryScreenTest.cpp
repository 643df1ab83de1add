// The window on every screen and scaling CTest sets up (see CMakeLists.txt): for labyrinths small, middling and
// the largest, in both themes, the frame and the least size lie inside the screen's available area and the board
// is at the largest scale that fits. Skipped outside those runs.
#include <gtest/gtest.h>

#include <QScreen>
#include <cmath>
#include <string>

#include "MainFormFixture.h"
#include "window/WindowPlacement.h"

namespace vg::ui::test {
namespace {

class EveryScreen : public MainFormTest {
protected:
    EveryScreen() {
        form.show();
        form.View1().Choose(MaxZoom);  // where the starting board has room for it or not
    }
    QRect available() { return form.screen()->availableGeometry(); }
    bool fits(QSize size) { return FitsScreen(form, size); }
    // The figures of one case, kept in the test's report.
    void note(const std::string& what) {
        const QSize board = form.Canvas().Scale().ToLogical(form.Canvas().Image().size() / form.Canvas().ImageScale());
        RecordProperty(what, QStringLiteral("window %1x%2, board %3x%4, %5 device pixels a board pixel")
                                 .arg(form.width())
                                 .arg(form.height())
                                 .arg(board.width())
                                 .arg(board.height())
                                 .arg(form.Canvas().Scale().DevicePixels())
                                 .toStdString());
    }
};

TEST_F(EveryScreen, WindowAndItsLeastSizeFitAndTheBoardTakesTheLargestScaleThatFits) {
    const char* scale = std::getenv("VG_SCREEN_SCALE");
    if (!scale || form.devicePixelRatioF() != std::stod(scale)) GTEST_SKIP() << "needs a screen set up by CTest";
    const struct {
        ThemeName theme;
        const char* name;
    } themes[] = {{ThemeName::Classic, "classic"}, {ThemeName::Smooth, "smooth"}};
    const struct {
        int rows;
        int cols;
    } sizes[] = {{5, 5}, {16, 16}, {30, 30}};
    for (const auto& theme : themes) {
        form.View1().ThemeItem(theme.theme).trigger();
        for (const auto& size : sizes) {
            const std::string what =
                std::string(theme.name) + " " + std::to_string(size.rows) + "x" + std::to_string(size.cols);
            throughDoor([&] { return game().StartNewLabyrinth(size.rows, size.cols); });  // Edit: the tallest
            QCoreApplication::processEvents();
            note(what);
            EXPECT_TRUE(available().contains(form.frameGeometry())) << what;
            EXPECT_TRUE(fits(form.minimumSize())) << what;
            const BoardView shown = form.Canvas().Scale();
            const Dimensions dims = game().Play().Dims();
            const int zoom = form.View1().Zoom();
            const auto windowAt = [&](const BoardView& view) { return form.Sizing().WindowAt(dims, ModeEdit, view); };
            EXPECT_EQ(form.View1().ZoomStep(MinZoom).text().contains("smaller"),
                      !fits(windowAt(form.Canvas().ScaleAt(MinZoom))))
                << what;
            if (fits(windowAt(form.Canvas().ScaleAt(zoom)))) {
                // A window held wider than the board by its bars lets the board grow into the room.
                EXPECT_GE(shown.DevicePixels(), form.Canvas().ScaleAt(zoom).DevicePixels()) << what;
                if (zoom < MaxZoom) {
                    EXPECT_FALSE(fits(windowAt(form.Canvas().ScaleAt(zoom + 1)))) << what;
                }
                continue;
            }
            // Below zoom 1: Classic in whole device pixels where one fits, else as Smooth, a little larger too large.
            const BoardView largest = form.Sizing().LargestFitting(dims, ModeEdit);
            const bool whole = theme.theme == ThemeName::Classic && largest.DevicePixels() >= 1;
            if (whole) {
                EXPECT_EQ(shown.DevicePixels(), largest.DevicePixels()) << what;
            }
            const BoardView larger(largest.DevicePixels() + (whole ? 1 : 0.02), {}, form.devicePixelRatioF());
            EXPECT_FALSE(fits(windowAt(larger))) << what;
            // The verdict's line, once the row has no room for it, takes some of the board's height.
            EXPECT_NEAR(shown.DevicePixels(), largest.DevicePixels(), largest.DevicePixels() / 10) << what;
        }
    }
}

}  // namespace
}  // namespace vg::ui::test
