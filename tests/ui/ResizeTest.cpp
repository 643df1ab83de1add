// A window the player resizes or maximises: the board at the largest whole scale that fits, centred, presses
// mapped back to its board pixels, the palette row with it; a labyrinth of another size keeps to the size the
// player gave the window, and the zoom's size comes back when a zoom is chosen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "MainFormFixture.h"
#include "window/WindowSizing.h"

namespace vg::ui::test {
namespace {

class Resize : public MainFormTest {
protected:
    Resize() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        open("corridor.lbr");  // 142 by 142 board pixels; hero at (4, 3)
    }
    int menuHeight() { return form.MainMenu1().height(); }
    QImage screen() { return form.Canvas().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::optional<Cell> hero() {
        return FindLast(game().Play().Board(), game().Play().Dims(), CellHero, ScanArea::WholeGrid);
    }
};

TEST_F(Resize, AWindowResizedToTheTwoTimesSizeDrawsWhatZoomTwoDraws) {
    ASSERT_EQ(form.View1().Zoom(), 1);
    resizeCanvasTo({284, 284});
    const QImage resized = screen();
    form.View1().ZoomStep(2).trigger();
    ASSERT_EQ(form.Canvas().size(), QSize(284, 284));
    EXPECT_EQ(resized, screen());
}

TEST_F(Resize, BetweenTwoScalesTheBoardTakesTheSmallerCentredWithWhiteAround) {
    resizeCanvasTo({500, 340});  // room for 3.5 by 2.4 times: twice, 216 pixels to spare across, 56 down
    const QImage shown = screen();
    const QPoint offset(108, 28);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint board((x - offset.x()) / 2, (y - offset.y()) / 2);
            const bool onBoard = x >= offset.x() && y >= offset.y() && board.x() < 142 && board.y() < 142;
            ASSERT_EQ(shown.pixel(x, y) | 0xFF000000u, onBoard ? pixel(board.x(), board.y()) : White) << x << "," << y;
        }
    }
    EXPECT_EQ(form.View1().Zoom(), 1) << "the zoom chosen stays; only the size shown follows the window";
}

TEST_F(Resize, PressesOnTheCentredBoardFallOnItsPixelsAndTheMarginsTakeNone) {
    resizeCanvasTo({500, 340});                                                 // twice, from (108, 28)
    QTest::mousePress(&form.Canvas(), Qt::LeftButton, {}, {107, 28 + 2 * 90});  // left of the board: nothing
    QTest::mousePress(&form.Canvas(), Qt::RightButton, {}, {499, 339});
    EXPECT_EQ(hero(), (Cell{4, 3}));
    EXPECT_EQ(game().Play().History().CountMoves(), 0);
    QTest::mousePress(&form.Canvas(), Qt::LeftButton, {}, {108 + 2 * 60 + 1, 28 + 2 * 90});  // board pixel (60, 90)
    EXPECT_EQ(hero(), (Cell{4, 2}));
}

TEST_F(Resize, ThePaletteRowAndOkFollowTheBoard) {
    form.Edit1Click();           // 142 by 162
    resizeCanvasTo({600, 500});  // three times, from (87, 7)
    EXPECT_EQ(form.OKButton().geometry(), QRect(87 + 3 * 101, 7 + 3 * 141, 120, 60));
    EXPECT_EQ(form.OKButton().font().pixelSize(), 33);
    QTest::mouseClick(&form.Canvas(), Qt::LeftButton, {}, {87 + 3 * 25, 7 + 3 * 150});  // the monster's picture
    EXPECT_EQ(game().Editing().Tool(), ToolMonster);
}

TEST_F(Resize, TheSizeGivenStaysThroughRedrawsUntilTheZoomOrTheLabyrinthAsksForAnother) {
    resizeCanvasTo({400, 300});
    const QSize given = form.size();
    form.FormKeyDown(Key::Left);
    form.Reset1Click();  // a full redraw
    form.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), given);

    form.View1().ZoomStep(1).trigger();  // the zoom chosen again
    EXPECT_EQ(form.Canvas().size(), QSize(142, 142));
    resizeCanvasTo({400, 300});
    throughDoor([&] { return game().StartNewLabyrinth(6, 6); });  // another labyrinth: once in 400 by 300
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Canvas().size(), QSize(162, 182));
}

TEST_F(Resize, AMaximisedWindowKeepsItsSizeForEveryLabyrinth) {
    form.showMaximized();
    QCoreApplication::processEvents();
    const QSize maximised = form.size();
    ASSERT_GT(maximised.width(), 142 * 3);
    throughDoor([&] { return game().StartNewLabyrinth(30, 30); });
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), maximised);
    EXPECT_GE(form.Canvas().Scale().DevicePixels(), 1);
}

// Dragged on a new 6 by 6 labyrinth (in the editor, its palette row under it) to a 600 by 500 board area, then
// another new labyrinth opened.
struct DraggedCase {
    ThemeName theme;
    int interior;    // the next labyrinth's rows and columns
    int wholeScale;  // what Classic shows it at: the largest whole scale its window fits the dragged one at
};

void PrintTo(const DraggedCase& c, std::ostream* out) {
    *out << (c.theme == ThemeName::Classic ? "Classic" : "Smooth") << " " << c.interior << "x" << c.interior;
}

class DraggedWindow : public Resize, public testing::WithParamInterface<DraggedCase> {
protected:
    DraggedWindow() {
        form.View1().ThemeItem(GetParam().theme).trigger();
        openInterior(6);
        resizeCanvasTo({600, 500});
        dragged = form.size();
    }
    void openInterior(int interior) {
        throughDoor([&] { return game().StartNewLabyrinth(interior, interior); });
        QCoreApplication::processEvents();
    }
    QSize board() { return ClientSize(game().Play().Dims(), game().Play().Mode()); }
    QSize dragged;
};

TEST_P(DraggedWindow, AnotherLabyrinthOpensInTheDraggedSizeScaledToFit) {
    openInterior(GetParam().interior);
    const QSize board = this->board();
    const BoardView shown = form.Canvas().Scale();
    if (GetParam().theme == ThemeName::Smooth) {
        EXPECT_EQ(form.size(), dragged);
        EXPECT_DOUBLE_EQ(shown.DevicePixels(), std::min(600.0 / board.width(), 500.0 / board.height()));
    } else {
        // Snug round the board: no margin but the rounding's, and the next whole scale would not fit the drag.
        EXPECT_EQ(shown.DevicePixels(), GetParam().wholeScale);
        EXPECT_EQ(form.Canvas().size(), board * GetParam().wholeScale);
        EXPECT_LE(form.width(), dragged.width());
        EXPECT_LE(form.height(), dragged.height());
    }
    EXPECT_EQ(form.View1().Zoom(), 1) << "the zoom chosen stays";

    openInterior(6);  // back: the dragged size is still the one the window keeps to
    EXPECT_EQ(form.Canvas().Scale().DevicePixels(),
              GetParam().theme == ThemeName::Smooth ? std::min(600.0 / 162, 500.0 / 182) : 2);
}

TEST_P(DraggedWindow, AZoomChosenAfterTheDragSizesTheWindowToItAndForgetsTheDrag) {
    openInterior(GetParam().interior);
    form.View1().ZoomStep(2).trigger();
    EXPECT_EQ(form.Canvas().size(), board() * 2);
    openInterior(6);
    EXPECT_EQ(form.Canvas().size(), board() * 2) << "the next labyrinth at the zoom's size too";
    form.View1().ZoomOut().trigger();  // Ctrl+minus
    EXPECT_EQ(form.Canvas().size(), board());
}

INSTANTIATE_TEST_SUITE_P(SmallerAndLarger, DraggedWindow,
                         testing::Values(DraggedCase{ThemeName::Classic, 5, 3}, DraggedCase{ThemeName::Classic, 9, 2},
                                         DraggedCase{ThemeName::Smooth, 5, 0}, DraggedCase{ThemeName::Smooth, 9, 0}));

}  // namespace
}  // namespace vg::ui::test
