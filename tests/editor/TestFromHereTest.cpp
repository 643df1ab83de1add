// Test From Here: the board played at once as its pieces stand, without OK's question about an escape, and back to
// editing as from Test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// Takes the game from Edit mode into trial play and checks the mode, the Testing flag, the boards
// and the calls the window recorded. The fixture opens the worked example, enters Edit mode and
// empties the recorded calls, so a test sees what its own steps cause. Pieces are placed or
// removed by presses with a selected tool, and TestFromHere then starts play or stays in Edit mode
// with a message.
class TestFromHere : public test::GameTest {
protected:
    TestFromHere() {
        Load(test::WorkedExample(), "example.lbr");
        game.Edit1Click();
        window.Take();
    }
    void PressIn(Cell cell) {
        const test::Pixel pixel = test::PixelIn(cell, 8, 8);
        game.EditAtPoint(pixel.x, pixel.y);
    }
};

TEST_F(TestFromHere, PlaysThePiecesWhereTheyWerePlacedAndComesBackToTheEditing) {
    game.SelectTool(ToolHero);
    PressIn({3, 3});
    game.SelectTool(ToolMonster);
    PressIn({5, 3});
    const Lattice placed = game.Play().Board();
    window.Take();

    game.TestFromHere();
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_TRUE(game.Editing().Testing());
    EXPECT_EQ(game.Play().StoredBoard(), placed);
    Steps("U");
    EXPECT_EQ(CellAt({2, 3}), CellHero);

    game.TestLabyrinth();  // Back to Editing
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
    EXPECT_EQ(game.Play().Board(), placed);
    // The monster was placed last, so one undo puts it back at (5, 5).
    game.UndoEdit();
    EXPECT_EQ(CellAt({5, 5}), CellMonster);
}

TEST_F(TestFromHere, ABoardWithoutAnEscapeIsPlayedWithoutAQuestion) {
    game.SelectTool(ToolHero);
    game.EditAtPoint(40, 111);  // right of (5, 1)
    game.EditAtPoint(31, 101);  // above (5, 1): the hero is shut in
    window.Take();
    game.TestFromHere();
    // rfind from position 0 can match only at the start, so any call beginning with "Ask" fails
    // here.
    for (const std::string& call : window.Take()) EXPECT_EQ(call.rfind("Ask", 0), std::string::npos) << call;
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_TRUE(game.Editing().Testing());
}

TEST_F(TestFromHere, APieceMissingStaysInEditModeWithOksMessage) {
    game.SelectTool(ToolNone);
    // ToolNone pressed in the hero's cell takes the hero off.
    PressIn({5, 1});
    window.Take();
    game.TestFromHere();
    EXPECT_EQ(window.Take(), Calls{"Message Where is Vantor?"});
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
    EXPECT_FALSE(game.Editing().Testing());
}

TEST_F(TestFromHere, OutsideEditModeItDoesNothing) {
    game.OKButtonClick();
    Steps("U");
    window.Take();
    EXPECT_TRUE(game.TestFromHere().effects.empty());
    EXPECT_EQ(game.Play().History().CountMoves(), 1);
}

}  // namespace
}  // namespace vg
