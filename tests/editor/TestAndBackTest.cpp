// Test and Back to Editing: OK's checks, play from the start with every help of play, and the way back to the
// editing with its undo and redo as they were; and File > Save while editing.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

const std::string NoEscapeQuestion = "Ask Vantor and Grusvald|This labyrinth has no escape. Play it anyway?";
const std::string SavedWithoutEscape = "Message Saved; this labyrinth has no escape yet";

// The worked example in Edit mode after two presses away from the escape, the second one undone, so that
// one step can be undone and one redone.
class TestAndBack : public test::GameTest {
protected:
    TestAndBack() {
        path = Load(test::ReadBytes(test::WorkedExamplePath()), "example.lbr");
        game.Edit1Click();
        original = game.Play().Board();
        game.EditAtPoint(40, 31);  // the wall right of (1, 1) goes
        edited = game.Play().Board();
        game.EditAtPoint(40, 71);  // a wall right of (3, 1)
        game.UndoEdit();
        window.Take();
    }
    std::string path;
    Lattice original{};
    Lattice edited{};
};

TEST_F(TestAndBack, TestPlaysTheBoardAndBackRestoresTheEditingWithItsUndoAndRedo) {
    game.TestLabyrinth();
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_TRUE(game.Editing().Testing());
    EXPECT_EQ(game.Play().StoredBoard(), edited);
    EXPECT_EQ(window.Panel(StatusPanel::Mode), "Play");

    // Every help of play while testing.
    game.ShowHint();
    EXPECT_EQ(window.Take().back(), "Hint 4 1");
    Steps("UU");
    window.Take();
    game.RecordShortestEscape();  // the recorded solution still escapes, and none is shorter
    EXPECT_EQ(window.Take().front(), "Message The shortest escape takes 6 moves; the recorded solution is not longer.");

    game.TestLabyrinth();
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
    EXPECT_FALSE(game.Editing().Testing());
    EXPECT_EQ(game.Play().Board(), edited);
    EXPECT_EQ(game.Play().History().CountMoves(), 0);
    game.RedoEdit();
    EXPECT_NE(game.Play().Board(), edited);
    game.UndoEdit();
    game.UndoEdit();
    EXPECT_EQ(game.Play().Board(), original);
}

TEST_F(TestAndBack, EditWhileTestingGoesBackTooButAfterOkTheUndoStartsAfresh) {
    game.TestLabyrinth();
    game.Edit1Click();
    game.UndoEdit();
    EXPECT_EQ(game.Play().Board(), original);

    game.RedoEdit();
    game.OKButtonClick();
    EXPECT_FALSE(game.Editing().Testing());
    game.Edit1Click();
    game.UndoEdit();
    EXPECT_EQ(game.Play().Board(), edited);
}

TEST_F(TestAndBack, ATestThatOksChecksRefuseStaysInEditMode) {
    game.SelectTool(ToolNone);
    game.EditAtPoint(31, 111);  // the hero leaves (5, 1)
    window.Take();
    game.TestLabyrinth();
    EXPECT_EQ(window.Take(), Calls{"Message Where is Vantor?"});
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
    EXPECT_FALSE(game.Editing().Testing());

    game.SelectTool(ToolHero);
    game.EditAtPoint(31, 111);
    game.EditAtPoint(40, 111);  // right of (5, 1)
    game.EditAtPoint(31, 101);  // above (5, 1): the hero is shut in
    window.Take();
    game.TestLabyrinth();  // the empty queue answers Cancel
    EXPECT_EQ(window.Take(), Calls{NoEscapeQuestion});
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
    EXPECT_FALSE(game.Editing().Testing());
}

TEST_F(TestAndBack, ANewLabyrinthEndsTheTestAndItsUndo) {
    game.TestLabyrinth();
    Load(test::ReadBytes(path));
    EXPECT_FALSE(game.Editing().Testing());
    game.TestLabyrinth();
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    game.Edit1Click();
    window.Take();
    game.UndoEdit();
    EXPECT_EQ(window.Take(), Calls{});
}

TEST_F(TestAndBack, SaveWhileEditingWritesTheBoardToItsFileAndTheEditingGoesOn) {
    game.Save1Click();
    EXPECT_EQ(window.Take(), Calls{}) << "no dialog: the labyrinth has its file";
    const MoveList solution = test::MovesOf("UUURUU");  // still escapes from the edited board
    EXPECT_EQ(test::ReadBytes(path), FormatLabyrinth(edited, game.Play().Dims(), &solution));
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
    EXPECT_FALSE(game.HasUnsavedEdits());
    EXPECT_EQ(game.Record().FileName(), path);

    game.RedoEdit();
    EXPECT_TRUE(game.HasUnsavedEdits());
    game.UndoEdit();
    game.UndoEdit();
    EXPECT_TRUE(game.HasUnsavedEdits()) << "the board differs from the one saved";
    game.OKButtonClick();
    EXPECT_TRUE(game.Record().HasSolution()) << "edited since the save, but the solution still escapes";
}

TEST_F(TestAndBack, SaveWhileEditingAnUnchangedBoardKeepsItsSolution) {
    const std::string bytes = test::ReadBytes(path);
    game.UndoEdit();
    game.Save1Click();
    EXPECT_EQ(test::ReadBytes(path), bytes);
    game.OKButtonClick();
    EXPECT_TRUE(game.Record().HasSolution());
    EXPECT_EQ(game.Record().SolutionLength(), 6);
}

TEST_F(TestAndBack, SaveWhileEditingANewLabyrinthAsksANameAndCancelledOrRefusedChangesNothing) {
    game.StartNewLabyrinth(5, 5);
    window.Take();
    game.Save1Click();
    EXPECT_EQ(window.Take(), Calls{"Message Where is Vantor?"});

    for (const auto& [tool, cell] :
         {std::pair(ToolHero, Cell{5, 1}), std::pair(ToolMonster, Cell{1, 5}), std::pair(ToolExit, Cell{0, 3})}) {
        game.SelectTool(tool);
        const test::Pixel pixel = test::PixelIn(cell, 10, 10);
        game.EditAtPoint(pixel.x, pixel.y);
    }
    window.Take();
    const test::GameSnapshot before = test::TakeSnapshot(game);
    game.Save1Click();  // the dialog is cancelled
    EXPECT_EQ(window.Take(), Calls{"AskSave"});
    EXPECT_EQ(test::TakeSnapshot(game), before);
    EXPECT_TRUE(game.HasUnsavedEdits());
}

TEST_F(TestAndBack, ALabyrinthWithoutEscapeIsSavedAndSaidSoWithoutAQuestion) {
    game.EditAtPoint(40, 111);  // right of (5, 1)
    game.EditAtPoint(31, 101);  // above (5, 1): the hero is shut in
    window.Take();
    game.Save1Click();
    EXPECT_EQ(window.Take(), (Calls{SavedWithoutEscape}));
    EXPECT_EQ(test::ReadBytes(path), FormatLabyrinth(game.Play().Board(), game.Play().Dims(), nullptr));
    const std::string saved = dir.File("saved.lbr");

    // The same from the question before a command that drops the labyrinth: committed as OK commits.
    game.EditAtPoint(40, 31);
    window.Take();
    window.saveChangesAnswers.push_back(test::SaveChangesAnswer::Save);
    window.saveNames.push_back(saved);
    EXPECT_EQ(game.SettleUnsavedEdits().settled, Settlement::GoOn);
    const Calls calls = window.Take();
    EXPECT_EQ(calls.front(), "AskSaveChanges");
    EXPECT_EQ(calls.back(), SavedWithoutEscape);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), NoEscapeQuestion), 0);
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_FALSE(game.HasUnsavedEdits());
}

}  // namespace
}  // namespace vg
