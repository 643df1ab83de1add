// The whole-board edits through the game: each one step of undo with the board's size, drawn whole, and a
// resized board that Edit, OK and the unsaved-edits check all see at its own size.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// Runs the whole-board commands on start.lbr, a 3 by 4 board, and compares the result, formatted
// as text, with files in the edits folder of the test data. One table of commands drives the test
// of redraw, size panel, undo and redo; a second drives the test of the verdict text. Both suites
// and the single tests build on one fixture, which opens the board in Edit mode and empties the
// recorded calls.
std::string EditsFile(const std::string& name) { return std::string(VG_TEST_DATA) + "/edits/" + name + ".lbr"; }

// start.lbr open and in Edit mode.
class WholeBoardEdits : public test::GameTest {
protected:
    WholeBoardEdits() {
        Load(test::ReadBytes(EditsFile("start")));
        game.Edit1Click();
        window.Take();
    }
    // Passing nullptr leaves the solution out, so comparisons see the board and its size alone.
    // The size is asked of the game at each call, so a turned or resized board is written at its
    // present one.
    std::string PlayText() const { return FormatLabyrinth(game.Play().Board(), game.Play().Dims(), nullptr); }
    static std::string Expected(const std::string& name) { return test::ReadBytes(EditsFile(name)); }
};

struct CommandCase {
    const char* name;
    std::function<void(test::DrivenGame&)> command;
    const char* expected;
    const char* sizePanel;
};

// Only the last two commands change the size: a quarter turn makes 3x4 into 4x3, and the resize
// gives 5x5.
const CommandCase CommandCases[] = {
    {"ClearInnerWalls", [](test::DrivenGame& game) { game.ClearInnerWalls(); }, "cleared", "3x4"},
    {"MirrorLeftRight", [](test::DrivenGame& game) { game.MirrorLeftRight(); }, "mirrored-left-right", "3x4"},
    {"MirrorTopBottom", [](test::DrivenGame& game) { game.MirrorTopBottom(); }, "mirrored-top-bottom", "3x4"},
    {"RotateQuarterTurn", [](test::DrivenGame& game) { game.RotateQuarterTurn(); }, "turned", "4x3"},
    {"Resize", [](test::DrivenGame& game) { game.ResizeLabyrinth(5, 5); }, "resized-5x5", "5x5"},
};

// WholeBoardEdits is a gtest fixture already, so only WithParamInterface is added; TestWithParam
// would bring in a second testing::Test base.
class WholeBoardCommands : public WholeBoardEdits, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(WholeBoardCommands, RedrawTheWholeBoardAndUndoAndRedoInOneStep) {
    const CommandCase& c = GetParam();
    const std::string start = PlayText();
    c.command(game);
    EXPECT_EQ(PlayText(), Expected(c.expected));
    const Calls calls = window.Take();
    // Stops the test here, as front() on an empty vector is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "RedrawBoard");
    EXPECT_EQ(window.Panel(StatusPanel::Size), c.sizePanel);
    EXPECT_TRUE(game.HasUnsavedEdits());

    // One undo has to bring back the walls and the size together. The unsaved-edits answer turns
    // false again although a redo is still waiting.
    game.UndoEdit();
    EXPECT_EQ(PlayText(), start);
    EXPECT_EQ(window.Panel(StatusPanel::Size), "3x4");
    EXPECT_FALSE(game.HasUnsavedEdits());
    game.RedoEdit();
    EXPECT_EQ(PlayText(), Expected(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Commands, WholeBoardCommands, ::testing::ValuesIn(CommandCases), test::CaseName);

TEST_F(WholeBoardEdits, AResizedBoardIsUndoneAtItsSizeAndCommittedByOkAtItsOwnSize) {
    game.RotateQuarterTurn();
    game.UndoEdit();  // the stored board comes back at its size
    EXPECT_EQ(PlayText(), Expected("start"));
    EXPECT_EQ(window.Panel(StatusPanel::Size), "3x4");

    game.ResizeLabyrinth(5, 5);
    game.OKButtonClick();
    ASSERT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_EQ(FormatLabyrinth(game.Play().StoredBoard(), game.Play().Dims(), nullptr), Expected("resized-5x5"));
    // Editing starts again from what OK stored, so this shows that the 5 by 5 size was stored with
    // the board.
    game.Edit1Click();
    EXPECT_EQ(PlayText(), Expected("resized-5x5"));
}

TEST_F(WholeBoardEdits, AnEditThatChangesNothingIsNoStepOfUndo) {
    game.ClearInnerWalls();
    window.Take();
    // No inner walls are left to clear, and 3 by 4 is the size the board has, so neither call may
    // redraw or add a step. The single undo below therefore lands on start.lbr and not on the
    // cleared board.
    game.ClearInnerWalls();
    game.ResizeLabyrinth(3, 4);
    EXPECT_EQ(window.Take(), Calls{});
    game.UndoEdit();
    EXPECT_EQ(PlayText(), Expected("start"));
}

TEST_F(WholeBoardEdits, PressesAndWholeBoardEditsUndoInTheOrderTheyWereMade) {
    game.EditAtPoint(40, 31);  // toggles the wall right of (1, 1): open now
    const std::string pressed = PlayText();
    game.MirrorLeftRight();
    game.EditAtPoint(40, 31);
    // Three steps lie on the undo stack: press, mirror, press. Two undos leave the first press
    // alone, and the third brings back start.lbr.
    game.UndoEdit();
    game.UndoEdit();
    EXPECT_EQ(PlayText(), pressed);
    game.UndoEdit();
    EXPECT_EQ(PlayText(), Expected("start"));
}

TEST_F(WholeBoardEdits, OutsideEditModeTheyDoNothing) {
    game.OKButtonClick();
    window.Take();
    const test::GameSnapshot before = test::TakeSnapshot(game);
    game.ClearInnerWalls();
    game.MirrorLeftRight();
    game.MirrorTopBottom();
    game.RotateQuarterTurn();
    // 9 by 9 differs from the board's size, so this resize cannot pass as one that changes
    // nothing.
    game.ResizeLabyrinth(9, 9);
    EXPECT_EQ(test::TakeSnapshot(game), before);
    EXPECT_EQ(window.Take(), Calls{});
}

// What each whole-board edit did to start.lbr's puzzle, named first in the verdict until the board changes again.
struct NoteCase {
    const char* name;
    std::function<void(test::DrivenGame&)> command;
    const char* verdict;
};

// The mirrored board keeps its escape in 4, so its verdict carries no note. The others put the
// note first, ahead of the verdict on the new board; the resize to 2 by 2 loses both pieces and so
// has two notes.
const NoteCase NoteCases[] = {
    {"MirrorKeepsThePuzzle", [](test::DrivenGame& game) { game.MirrorLeftRight(); },
     "escape in 4 (the only one), rating 1.1 Easy"},
    // The monster tries the horizontal step first, so a quarter turn is another puzzle.
    {"RotateNamesTheEscapeItTookAway", [](test::DrivenGame& game) { game.RotateQuarterTurn(); },
     "rotated: escape 4 → none, no escape"},
    {"ClearNamesTheEscapeItTookAway", [](test::DrivenGame& game) { game.ClearInnerWalls(); },
     "walls cleared: escape 4 → none, no escape"},
    {"ResizeNamesThePiecesItDropped", [](test::DrivenGame& game) { game.ResizeLabyrinth(2, 2); },
     "the resize dropped the hero, the resize dropped the monster, no hero, no monster"},
};

class WholeBoardNotes : public WholeBoardEdits, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(WholeBoardNotes, TheVerdictNamesWhatTheEditDidUntilTheNextEdit) {
    const std::string before = window.Feedback();
    GetParam().command(game);
    EXPECT_EQ(window.Feedback(), GetParam().verdict) << before;
    // The note belongs to the board the edit left: undo brings back the earlier text, and redo
    // brings the note back too.
    game.UndoEdit();
    EXPECT_EQ(window.Feedback(), before);
    game.RedoEdit();
    EXPECT_EQ(window.Feedback(), GetParam().verdict) << "the board the edit left";
    // After a step to the right there is a cell on the cursor's left, so the wall toggled next is
    // not the boundary.
    game.MoveEditCursor(MoveRight);
    game.ToggleWallAtCursor(MoveLeft);  // an inner wall on every size here
    // The arrow stands in the notes of the turn and the clearing, "dropped" in those of the
    // resize.
    EXPECT_EQ(window.Feedback().find("\u2192"), std::string::npos);
    EXPECT_EQ(window.Feedback().find("dropped"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Edits, WholeBoardNotes, ::testing::ValuesIn(NoteCases), test::CaseName);

// Escapes in 3 either way, but the monster's horizontal step first makes the turned puzzle easier.
TEST_F(WholeBoardEdits, ATurnThatKeepsAnEscapeNamesBothEscapesAndRatings) {
    Load(test::Drawing().Hero({5, 1}).Monster({1, 5}).Wall({4, 5}).Wall({5, 6}).Wall({7, 4}).Exit({3, 0}).Text());
    // Loading starts play, so Edit mode has to be entered again before the turn.
    game.Edit1Click();
    game.RotateQuarterTurn();
    EXPECT_EQ(window.Feedback(),
              "rotated: escape 3 → 3, rating 1.2 → 1.0, escape in 3 (the only one), rating 1.0 Easy");
}

}  // namespace
}  // namespace vg
