// Keys and buttons from Qt reach the game, from whichever widget, and act as each mode allows.
#include <gtest/gtest.h>

#include <QTest>

#include "MainFormFixture.h"

namespace vg::ui::test {
namespace {

class Input : public MainFormTest {
protected:
    // The window is up and active before the player plays: its first activation's redraw is done.
    Input() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    std::optional<Cell> hero() {
        return FindLast(game().Play().Board(), game().Play().Dims(), CellHero, ScanArea::WholeGrid);
    }
    int moves() { return game().Play().History().CountMoves(); }
    void press(Qt::MouseButton button, QPoint pixel) { QTest::mousePress(&form.Canvas(), button, {}, pixel); }
};

TEST_F(Input, PlayKeysStepTheHeroFromWhicheverWidgetHasTheFocus) {
    open("corridor.lbr");  // hero at (4, 3)
    const struct {
        Qt::Key key;
        QWidget* receiver;
        Cell expected;
    } steps[] = {
        {Qt::Key_Left, &form, {4, 2}},           {Qt::Key_Down, &form.StatusBar1(), {5, 2}},
        {Qt::Key_Right, &form.Canvas(), {5, 3}}, {Qt::Key_Up, form.centralWidget(), {4, 3}},
        {Qt::Key_Space, &form, {4, 3}},
    };
    int expectedMoves = 0;
    for (const auto& step : steps) {
        QTest::keyClick(step.receiver, step.key);
        EXPECT_EQ(hero(), step.expected) << QTest::toString(step.key);
        EXPECT_EQ(moves(), ++expectedMoves);
    }
    QTest::keyClick(&form, Qt::Key_Backspace);
    EXPECT_EQ(moves(), 4);
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(moves(), 0);
    QTest::keyClick(&form, Qt::Key_Left);
    QTest::keyClick(&form, Qt::Key_Enter);  // the keypad's Enter restarts as well
    EXPECT_EQ(moves(), 0);
}

TEST_F(Input, EditModeIgnoresEveryKey) {
    open("corridor.lbr");
    form.Edit1Click();
    const Lattice before = game().Play().Board();
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return}) {
        QTest::keyClick(&form, key);
    }
    EXPECT_EQ(game().Play().Mode(), ModeEdit);
    EXPECT_EQ(game().Play().Board(), before);
}

TEST_F(Input, AfterACatchOnlyUndoAndRestartAct) {
    open("catch.lbr");
    QTest::keyClick(&form, Qt::Key_Space);  // the monster comes down two cells onto the hero
    ASSERT_EQ(game().Play().Mode(), ModeDeadEnd);
    EXPECT_EQ(form.StatusBar1().Text(StatusPanel::Mode), "Dead-End");
    const Lattice caught = game().Play().Board();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space}) {
        QTest::keyClick(&form, key);
    }
    press(Qt::LeftButton, {70, 90});
    press(Qt::MiddleButton, {70, 70});
    EXPECT_EQ(game().Play().Board(), caught);

    press(Qt::RightButton, {70, 70});
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(moves(), 0);
    QTest::keyClick(&form, Qt::Key_Space);
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(form.StatusBar1().Text(StatusPanel::Mode), "Play");
}

TEST_F(Input, ClicksInClientPixelsStepTowardsTheClickedNeighbour) {
    open("corridor.lbr");  // hero at (4, 3): pixels 61 to 80 across, 81 to 100 down
    const struct {
        Qt::MouseButton button;
        QPoint pixel;
        std::optional<Cell> expected;
        int expectedMoves;
    } clicks[] = {
        {Qt::LeftButton, {41, 90}, Cell{4, 2}, 1},   // left neighbour, its first pixel column
        {Qt::LeftButton, {90, 90}, Cell{4, 2}, 1},   // two cells away
        {Qt::LeftButton, {70, 110}, Cell{4, 2}, 1},  // diagonal
        {Qt::MiddleButton, {50, 110}, Cell{4, 2}, 1}, {Qt::LeftButton, {50, 110}, Cell{5, 2}, 2},  // below
        {Qt::LeftButton, {50, 110}, Cell{5, 2}, 3},  // on the hero: a pass
        {Qt::RightButton, {0, 0}, Cell{5, 2}, 2},
    };
    for (const auto& click : clicks) {
        press(click.button, click.pixel);
        EXPECT_EQ(hero(), click.expected) << click.pixel.x() << "," << click.pixel.y();
        EXPECT_EQ(moves(), click.expectedMoves);
    }
}

}  // namespace
}  // namespace vg::ui::test
