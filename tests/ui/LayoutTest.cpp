// The window's size in each mode, the palette row with its selection frame, and the status panels' room.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMenuBar>
#include <QTest>

#include "MainFormFixture.h"

namespace vg::ui::test {
namespace {

class Layout : public MainFormTest {
protected:
    Layout() { form.show(); }
    int menuHeight() { return form.MainMenu1().height(); }
    void clickCanvas(QPoint pixel) { QTest::mouseClick(&form.Canvas(), Qt::LeftButton, {}, pixel); }
    // The frame's outline over the palette picture at `left`, whose bottom row stays unframed.
    bool framed(int left) {
        const int top = 141;
        return allOf(QRect(left, top, 20, 1), Black) && allOf(QRect(left, top + 18, 20, 1), Black) &&
               allOf(QRect(left, top, 1, 19), Black) && allOf(QRect(left + 19, top, 1, 19), Black) &&
               pixel(left + 10, top + 19) == Silver;
    }
};

TEST_F(Layout, PlayModeWindowHoldsTheBoardMenuAndStatusBar) {
    EXPECT_EQ(form.Canvas().size(), QSize(142, 142));
    EXPECT_EQ(image().size(), QSize(142, 142));
    EXPECT_EQ(form.size(), QSize(142, menuHeight() + 142 + StatusPanels::BarHeight));
    EXPECT_EQ(form.Canvas().mapTo(&form, QPoint(0, 0)), QPoint(0, menuHeight()));
    EXPECT_EQ(form.StatusBar1().mapTo(&form, QPoint(0, 0)).y(), menuHeight() + 142);
    // The window can grow and be maximised, never shrink below the board at zoom 1.
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// On a board this narrow the editor's verdict takes a line of its own under the row, and the window grows by it too.
TEST_F(Layout, EditModeGrowsByThePaletteRowAndShowsTheToolsAndOk) {
    const int playHeight = form.height();
    form.Edit1Click();
    ASSERT_TRUE(form.FeedbackLine().isVisible());
    EXPECT_EQ(form.height(), playHeight + 20 + form.FeedbackLine().height());
    EXPECT_EQ(image().size(), QSize(142, 162));
    EXPECT_EQ(image().copy(1, 141, 20, 20), BoardPictures().ImExit);
    EXPECT_EQ(image().copy(21, 141, 20, 20), BoardPictures().ImMH);
    EXPECT_EQ(image().copy(41, 141, 20, 20), BoardPictures().ImT);
    EXPECT_TRUE(form.OKButton().isVisible());
    EXPECT_EQ(form.OKButton().geometry(), QRect(101, 141, 40, 20));
    EXPECT_EQ(form.OKButton().text(), "OK");
    EXPECT_EQ(form.StatusBar1().Text(StatusPanel::Mode), "Edit");

    form.Reset1Click();
    EXPECT_EQ(form.height(), playHeight);
    EXPECT_FALSE(form.OKButton().isVisible());
    EXPECT_EQ(form.StatusBar1().Text(StatusPanel::Mode), "Play");
}

TEST_F(Layout, ChosenToolIsFramedAndTheFrameMovesWithoutTrace) {
    form.Edit1Click();
    EXPECT_FALSE(framed(1) || framed(21) || framed(41));  // no tool chosen yet in this run

    clickCanvas({30, 150});
    EXPECT_EQ(game().Editing().Tool(), ToolMonster);
    EXPECT_TRUE(framed(21));
    clickCanvas({50, 150});
    EXPECT_EQ(game().Editing().Tool(), ToolHero);
    EXPECT_TRUE(framed(41));
    EXPECT_EQ(image().copy(21, 141, 20, 20), BoardPictures().ImMH);

    // A press on the palette is not an edit of the board.
    EXPECT_EQ(game().Play().Board(), game().Play().StoredBoard());

    // The frame goes with the palette row and comes back with it.
    form.Reset1Click();
    EXPECT_EQ(image().height(), 142);
    form.Edit1Click();
    EXPECT_TRUE(framed(41));
    clickCanvas({10, 150});
    EXPECT_TRUE(framed(1));
}

TEST_F(Layout, LargestLabyrinthSetsTheLargestWindow) {
    throughDoor([&] { return game().StartNewLabyrinth(30, 30); });
    EXPECT_EQ(image().size(), QSize(642, 662));
    EXPECT_EQ(form.OKButton().geometry(), QRect(601, 641, 40, 20));
    EXPECT_EQ(form.StatusBar1().Text(StatusPanel::Size), "30x30");
}

TEST_F(Layout, EveryPanelTextFitsItsPanel) {
    const StatusPanels& panels = form.StatusBar1();
    const QFontMetrics metrics(form.StatusBar1().font());
    const std::pair<StatusPanel, const char*> texts[] = {
        {StatusPanel::Size, "30x30"},  {StatusPanel::Moves, "999"},     {StatusPanel::Solution, "999"},
        {StatusPanel::Solution, "no"}, {StatusPanel::Mode, "Dead-End"}, {StatusPanel::Mode, "Dead-end"},
        {StatusPanel::Mode, "Play"},   {StatusPanel::Mode, "Edit"},     {StatusPanel::Mode, "Exit"},
    };
    for (const auto& [panel, text] : texts) {
        EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(text)), panels.TextWidth(panel)) << text;
        // The text's room lies inside the sunken frame, not over it.
        EXPECT_LE(panels.TextWidth(panel), StatusPanels::PanelWidths[static_cast<std::size_t>(panel)] - 2) << text;
    }
}

}  // namespace
}  // namespace vg::ui::test
