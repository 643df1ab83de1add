// The review cursor on the window: Alt and an arrow, and the View menu's jumps, say one cell each through the board's
// speech and frame it, while the hero stays; a move hides the frame, and Edit mode leaves the arrows to the editor.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <vector>

#include "ListeningFixture.h"
#include "board/BoardPainter.h"
#include "commands/CommandKeys.h"

namespace vg::ui::test {
namespace {

class BoardReviewTest : public ListeningToTheWorkedExample {
protected:
    void press(const QKeySequence& key) {
        QTest::keyClick(&form.Canvas(), static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
    }
    QRect cellArea(Cell cell) {
        return form.Canvas().Scale().ToLogical(QRect(CellCorner(cell), QSize(CellPitch, CellPitch)));
    }
};

TEST_F(BoardReviewTest, AltAndTheArrowsLookAlongTheBoardWithoutMovingTheHero) {
    const Lattice before = game().Play().Board();
    press(QKeySequence(Qt::ALT | Qt::Key_Up));
    EXPECT_EQ(saidOnce(), "Row 4, column 1: wall left.");
    press(QKeySequence(Qt::ALT | Qt::Key_Right));
    EXPECT_EQ(saidOnce(), "Row 4, column 2: no walls.");
    EXPECT_TRUE(form.Review().Mark().isVisible());
    EXPECT_EQ(form.Review().Mark().geometry(), cellArea({4, 2}));
    EXPECT_TRUE(game().Play().Board() == before) << "the hero stays";
    EXPECT_EQ(game().Play().History().CountMoves(), 0);
}

TEST_F(BoardReviewTest, TheViewMenusKeysJumpToTheExitTheMonsterAndTheHero) {
    press(ReviewExitKey);
    EXPECT_EQ(saidOnce(), "Row 1, column 2: walls left and right; exit up.");
    EXPECT_EQ(form.Review().Mark().geometry(), cellArea({1, 2}));
    press(ReviewMonsterKey);
    EXPECT_EQ(saidOnce(), "Row 5, column 5: walls down and right; monster here.");
    press(ReviewHeroKey);
    EXPECT_EQ(saidOnce(), "Row 5, column 1: walls down and left; hero here.");
}

TEST_F(BoardReviewTest, AMoveHidesTheCursorAndTheNextLookStartsFromTheHeroAgain) {
    press(ReviewMonsterKey);
    said.clear();
    press(QKeySequence(Qt::Key_Up));
    EXPECT_FALSE(form.Review().Mark().isVisible());
    said.clear();
    press(QKeySequence(Qt::ALT | Qt::Key_Up));
    EXPECT_EQ(saidOnce(), "Row 3, column 1: wall left.");
}

TEST_F(BoardReviewTest, InEditModeTheArrowsBelongToTheEditorsCursor) {
    form.Edit1Click();
    said.clear();
    press(ReviewMonsterKey);
    press(QKeySequence(Qt::ALT | Qt::Key_Up));
    EXPECT_TRUE(said.empty());
    EXPECT_FALSE(form.Review().Mark().isVisible());
}

}  // namespace
}  // namespace vg::ui::test
