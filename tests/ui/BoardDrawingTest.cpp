// What a full redraw, a single cell and an opened wall slot leave in the window's pixels.
#include <gtest/gtest.h>

#include "MainFormFixture.h"

namespace vg::ui::test {
namespace {

using BoardDrawing = MainFormTest;

TEST_F(BoardDrawing, FirstScreenShowsTheEmptyFiveByFiveLabyrinth) {
    // 49 cells with white insides; their silver borders show wherever no wall lies over them.
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            EXPECT_TRUE(allOf(QRect(20 * j + 3, 20 * i + 3, 16, 16), White)) << i << "," << j;
        }
    }
    EXPECT_TRUE(allOf(QRect(1, 1, 20, 1), Silver));     // top border of the corner cell
    EXPECT_TRUE(allOf(QRect(40, 22, 2, 98), Silver));   // two cell borders between interior columns
    EXPECT_TRUE(allOf(QRect(140, 1, 1, 140), Silver));  // right border of the ring
    // The closed rectangle of walls around the interior, posts included.
    EXPECT_TRUE(allOf(QRect(20, 20, 102, 2), Black));
    EXPECT_TRUE(allOf(QRect(20, 120, 102, 2), Black));
    EXPECT_TRUE(allOf(QRect(20, 20, 2, 102), Black));
    EXPECT_TRUE(allOf(QRect(120, 20, 2, 102), Black));
    EXPECT_EQ(pixel(19, 50), White);  // the ring's cells lie outside it
    EXPECT_EQ(pixel(122, 50), White);
    // The line along the top and left edges of the client area.
    EXPECT_TRUE(allOf(QRect(0, 0, image().width(), 1), Black));
    EXPECT_TRUE(allOf(QRect(0, 0, 1, image().height()), Black));

    const StatusPanels& panels = form.StatusBar1();
    EXPECT_EQ(panels.Text(StatusPanel::Size), "5x5");
    EXPECT_EQ(panels.Text(StatusPanel::Moves), "0");
    EXPECT_EQ(panels.Text(StatusPanel::Solution), "no");
    EXPECT_EQ(panels.Text(StatusPanel::Mode), "Play");
    EXPECT_FALSE(form.Save1().isEnabled());
    EXPECT_FALSE(form.ShowSolution1().isEnabled());
    EXPECT_EQ(form.windowTitle(), "Vantor and Grusvald");
}

TEST_F(BoardDrawing, RedrawnCellRepaintsTheWallOnItsRight) {
    open("corridor.lbr");  // cell (2, 2) has walls above it and on its right
    form.Canvas().Image().fill(Qt::red);
    form.Presenter().ShowCell(Cell{2, 2}, At(game().Play().Board(), Cell{2, 2}));
    EXPECT_TRUE(allOf(QRect(60, 40, 2, 22), Black));   // the right wall, over both cells' borders
    EXPECT_TRUE(allOf(QRect(40, 40, 22, 2), Black));   // the wall above
    EXPECT_TRUE(allOf(QRect(41, 42, 1, 19), Silver));  // the open left side
    EXPECT_TRUE(allOf(QRect(42, 42, 18, 18), White));
    EXPECT_EQ(pixel(62, 50), qRgb(0xFF, 0, 0));  // the neighbour is left alone
}

TEST_F(BoardDrawing, OpenedWallBetweenTwoWallsLeavesTheirLineUnbroken) {
    open("corridor.lbr");  // walls above cells (2, 1), (2, 2) and (2, 3)
    form.Edit1Click();
    form.FormMouseDown(MouseButton::Left, 50, 42);  // the top strip of cell (2, 2)
    ASSERT_EQ(game().Play().Board()[4][5], SlotOpen);
    EXPECT_TRUE(allOf(QRect(42, 40, 18, 2), Silver));
    EXPECT_TRUE(allOf(QRect(20, 40, 22, 2), Black));  // left neighbour with the shared post
    EXPECT_TRUE(allOf(QRect(60, 40, 22, 2), Black));  // right neighbour with the shared post
    EXPECT_TRUE(allOf(QRect(60, 42, 2, 20), Black));  // the crossing wall below the right post

    form.FormMouseDown(MouseButton::Left, 50, 42);
    EXPECT_TRUE(allOf(QRect(20, 40, 62, 2), Black));
}

TEST_F(BoardDrawing, OpenedLoneWallLeavesAContinuousSilverLine) {
    open("corridor.lbr");
    form.Edit1Click();
    form.FormMouseDown(MouseButton::Left, 50, 82);  // toggles the slot below cell (3, 2): a lone wall
    form.FormMouseDown(MouseButton::Left, 50, 82);
    EXPECT_TRUE(allOf(QRect(41, 80, 40, 2), Silver));
}

TEST_F(BoardDrawing, DoubleDensityScreenShowsEveryPixelAsASharpSquare) {
    open("corridor.lbr");
    QImage screen(image().size() * 2, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    form.Canvas().render(&screen);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            ASSERT_EQ(screen.pixel(x, y) | 0xFF000000u, pixel(x / 2, y / 2)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace vg::ui::test
