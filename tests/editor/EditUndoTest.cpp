// Undo and redo in the editor: every press that changed the board, back to the board Edit began with.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// The worked example in Edit mode; each press's board is kept to compare the undo steps with.
class EditUndo : public test::GameTest {
protected:
    EditUndo() {
        Load(test::ReadBytes(test::WorkedExamplePath()));
        game.Edit1Click();
        boards.push_back(game.Play().Board());
        window.Take();
    }
    void Press(EditTool tool, int x, int y) {
        game.SelectTool(tool);
        game.EditAtPoint(x, y);
        boards.push_back(game.Play().Board());
    }
    // A wall toggle, the hero and the monster moved, the exit moved to another side, an emptied cell.
    void EditEveryWay() {
        Press(ToolNone, 40, 31);     // the wall right of (1, 1)
        Press(ToolHero, 71, 71);     // (3, 3)
        Press(ToolMonster, 31, 91);  // (4, 1)
        Press(ToolExit, 131, 51);    // ring cell (2, 6)
        Press(ToolNone, 71, 71);     // the hero leaves (3, 3)
        window.Take();
    }
    std::vector<Lattice> boards;
};

TEST_F(EditUndo, UndoStepsBackThroughEveryPressToTheStartAndRedoForward) {
    EditEveryWay();
    for (std::size_t step = boards.size() - 1; step > 0; --step) {
        game.UndoEdit();
        EXPECT_EQ(game.Play().Board(), boards[step - 1]) << "undo to press " << step - 1;
    }
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
    window.Take();
    game.UndoEdit();
    EXPECT_EQ(window.Take(), Calls{});  // nothing before the start
    EXPECT_EQ(game.Play().Board(), boards.front());

    for (std::size_t step = 1; step < boards.size(); ++step) {
        game.RedoEdit();
        EXPECT_EQ(game.Play().Board(), boards[step]) << "redo to press " << step;
    }
    game.RedoEdit();
    EXPECT_EQ(game.Play().Board(), boards.back());
}

TEST_F(EditUndo, UndoAndRedoRedrawWhatTheyChange) {
    Press(ToolNone, 40, 31);
    window.Take();
    game.UndoEdit();
    EXPECT_EQ(window.Take(), Calls{"RedrawWallSlot 3 4"});
    game.RedoEdit();
    EXPECT_EQ(window.Take(), Calls{"RedrawWallSlot 3 4"});

    Press(ToolHero, 71, 71);  // from (5, 1)
    window.Take();
    game.UndoEdit();
    EXPECT_EQ(window.Take(), (Calls{"RedrawCell 3 3", "RedrawCell 5 1"}));
}

TEST_F(EditUndo, APressThatChangesNothingIsNoStepAndANewPressDropsTheRedo) {
    Press(ToolNone, 40, 31);
    Press(ToolNone, 51, 51);                    // (2, 2) is empty already
    Press(ToolHero, 11 + 20 * 1, 11 + 20 * 5);  // the hero's own cell
    game.UndoEdit();
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());

    game.RedoEdit();
    game.UndoEdit();
    Press(ToolMonster, 71, 71);
    const Lattice afterNewPress = game.Play().Board();
    game.RedoEdit();
    EXPECT_EQ(game.Play().Board(), afterNewPress);
}

TEST_F(EditUndo, EditingBeginsAfreshAndOutsideEditModeNothingIsUndone) {
    Press(ToolNone, 40, 31);
    game.OKButtonClick();
    const test::GameSnapshot played = test::TakeSnapshot(game);
    game.UndoEdit();
    game.RedoEdit();
    EXPECT_EQ(test::TakeSnapshot(game), played);

    game.Edit1Click();
    game.UndoEdit();
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
    EXPECT_EQ(game.Play().Board(), boards.back());

    game.StartNewLabyrinth(5, 5);
    game.UndoEdit();
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
}

}  // namespace
}  // namespace vg
