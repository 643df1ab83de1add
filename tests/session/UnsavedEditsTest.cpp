// What counts as unsaved edits, and the "Save changes?" question before Open with each answer.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

class UnsavedEdits : public test::GameTest {
protected:
    // The path is kept so that a saved file can be compared with the original on disk.
    UnsavedEdits() { path = Load(test::ReadBytes(test::WorkedExamplePath()), "opened.lbr"); }
    // A point at (31, 31) is inside cell (1, 1) and cells are 20 apart, so x = 40 falls near the
    // cell's right edge and picks the wall there.
    void ToggleWall() { game.EditAtPoint(40, 31); }  // right of cell (1, 1), away from the escape
    std::string path;
};

// The steps form one session, each starting from the state the last one left, so moving or adding
// one changes what the later expectations test.
TEST_F(UnsavedEdits, ChangesCountFromTheLastReadWriteOrNewLabyrinth) {
    EXPECT_FALSE(game.HasUnsavedEdits());
    game.Edit1Click();
    EXPECT_FALSE(game.HasUnsavedEdits()) << "Edit alone";
    ToggleWall();
    EXPECT_TRUE(game.HasUnsavedEdits()) << "a press in Edit mode";
    game.UndoEdit();
    EXPECT_FALSE(game.HasUnsavedEdits()) << "the press undone";
    // Brings the edit back, so that the second Edit has something it could lose.
    game.RedoEdit();
    game.Edit1Click();
    EXPECT_TRUE(game.HasUnsavedEdits()) << "Edit again keeps the edits";
    game.UndoEdit();
    ToggleWall();
    game.OKButtonClick();
    EXPECT_TRUE(game.HasUnsavedEdits()) << "committed by OK, not yet written";
    Steps("U");
    EXPECT_TRUE(game.HasUnsavedEdits()) << "play changes nothing of it";
    game.Edit1Click();
    game.OKButtonClick();
    EXPECT_TRUE(game.HasUnsavedEdits()) << "an unchanged OK keeps the earlier edits";
    // The name is queued before the command because the save dialog is answered while Save1Click
    // runs.
    window.saveNames.push_back(dir.File("saved.lbr"));
    game.Save1Click();
    EXPECT_FALSE(game.HasUnsavedEdits()) << "written";

    game.Edit1Click();
    ToggleWall();
    // The toggled wall is still pending here, so the false below shows that a new labyrinth starts
    // its own count.
    game.StartNewLabyrinth(5, 5);
    EXPECT_FALSE(game.HasUnsavedEdits()) << "a new labyrinth";
    // No Edit1Click comes first: a new labyrinth can be edited at once. The edit gives the read
    // below something to clear.
    ToggleWall();
    ASSERT_TRUE(game.HasUnsavedEdits());
    Load(test::ReadBytes(path));
    EXPECT_FALSE(game.HasUnsavedEdits()) << "read";
}

struct AnswerCase {
    const char* name;
    bool inEditMode;  // the edit still on the board, or committed by OK
    test::SaveChangesAnswer answer;
    // Without a value the test queues no name, and a save dialog that does come counts as
    // cancelled.
    std::optional<std::string> saveName;  // the save dialog's answer, when asked
    Calls calls;                          // from the question to the open dialog
    bool opens;
    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }
};

// It must stand before the table, which copies it: objects at namespace scope in one file are
// initialised in order of definition.
const std::string Saved = "saved.lbr";

const AnswerCase AnswerCases[] = {
    {"Discard", false, test::SaveChangesAnswer::Discard, std::nullopt, {"AskSaveChanges", "AskOpen"}, true},
    {"Cancel", false, test::SaveChangesAnswer::Cancel, std::nullopt, {"AskSaveChanges"}, false},
    {"Save", false, test::SaveChangesAnswer::Save, Saved, {"AskSaveChanges", "AskSave", "AskOpen"}, true},
    {"SaveDialogCancelled", false, test::SaveChangesAnswer::Save, std::nullopt, {"AskSaveChanges", "AskSave"}, false},
    {"DiscardWhileEditing", true, test::SaveChangesAnswer::Discard, std::nullopt, {"AskSaveChanges", "AskOpen"}, true},
    {"CancelWhileEditing", true, test::SaveChangesAnswer::Cancel, std::nullopt, {"AskSaveChanges"}, false},
    // Save while editing commits the board as OK would, then asks for the name.
    {"SaveWhileEditing",
     true,
     test::SaveChangesAnswer::Save,
     Saved,
     {"AskSaveChanges", "Enable Save1", "Enable ShowSolution1", "RedrawBoard", "Status 0 5x5", "Status 1 0",
      "Status 3 Play", "Status 2 6", "AskSave", "AskOpen"},
     true},
};

class SaveChangesBeforeOpen : public UnsavedEdits, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SaveChangesBeforeOpen, TheAnswerDecidesWhetherTheOpenDialogComes) {
    const AnswerCase& c = GetParam();
    game.Edit1Click();
    ToggleWall();
    if (!c.inEditMode) game.OKButtonClick();
    window.Take();
    // Taken with the edit already made, so an equal snapshot later means that the edit is still
    // there.
    const test::GameSnapshot before = test::TakeSnapshot(game);
    window.saveChangesAnswers.push_back(c.answer);
    if (c.saveName) window.saveNames.push_back(dir.File(*c.saveName));

    game.Open1Click();  // the open dialog is cancelled

    // The whole list is compared, so a dialog that is missing, extra or out of order fails the
    // case.
    EXPECT_EQ(window.calls, c.calls);
    if (c.saveName) {
        EXPECT_EQ(game.Record().FileName(), dir.File(*c.saveName));
        EXPECT_FALSE(game.HasUnsavedEdits());
        // The files begin alike but differ as a whole, so the save wrote the edited board and left
        // the opened file alone.
        EXPECT_EQ(test::ReadBytes(dir.File(*c.saveName)).substr(0, 20), test::ReadBytes(path).substr(0, 20));
        EXPECT_NE(test::ReadBytes(dir.File(*c.saveName)), test::ReadBytes(path));  // with the toggled wall
    } else {
        // This holds for Discard too: the cancelled open dialog reads nothing, so nothing replaces
        // the edited board.
        EXPECT_EQ(test::TakeSnapshot(game), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveChangesBeforeOpen, ::testing::ValuesIn(AnswerCases), test::CaseName);

TEST_F(UnsavedEdits, SaveWhileEditingStopsWhenOksChecksRefuseTheBoard) {
    game.Edit1Click();
    game.SelectTool(ToolNone);
    game.EditAtPoint(31, 111);  // the hero leaves (5, 1)
    window.Take();
    window.saveChangesAnswers.push_back(test::SaveChangesAnswer::Save);
    // Save has to commit the board first, and without a hero that is refused. No save dialog
    // follows, and the player stays in Edit mode.
    EXPECT_EQ(game.SettleUnsavedEdits().settled, Settlement::Stop);
    EXPECT_EQ(window.Take(), (Calls{"AskSaveChanges", "Message Where is Vantor?"}));
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
}

// In no file, a generated labyrinth is asked about before anything replaces it, until a save or an escape
// recorded with it writes it.
TEST_F(UnsavedEdits, AGeneratedLabyrinthIsUnsavedUntilWritten) {
    const LabyrinthFile example = std::get<LabyrinthFile>(ParseLabyrinth(test::WorkedExample()));
    // The solution handed over is the six-move escape with a P added, seven moves, so that the six
    // played below are shorter.
    const auto generate = [&] { game.OpenGeneratedLabyrinth(example.board, example.dims, test::MovesOf("UUURUUP")); };
    generate();
    EXPECT_TRUE(game.HasUnsavedEdits());
    window.Take();
    EXPECT_EQ(game.SettleUnsavedEdits().settled, Settlement::Stop);  // answered Cancel
    EXPECT_EQ(window.Take(), Calls{"AskSaveChanges"});
    window.saveNames.push_back(dir.File("generated.lbr"));
    game.Save1Click();
    EXPECT_FALSE(game.HasUnsavedEdits());

    // Generating again makes the labyrinth unsaved once more, so recording an escape is tested
    // from the same start as the plain save.
    generate();
    // Accepts the offer to record the escape; the name queued next answers the save dialog.
    window.okCancelAnswers.push_back(true);
    window.saveNames.push_back(dir.File("escaped.lbr"));
    Steps("UUURUU");  // shorter than the 7 moves held: recorded, with the labyrinth
    ASSERT_EQ(game.Record().SolutionLength(), 6);
    EXPECT_FALSE(game.HasUnsavedEdits());
}

TEST_F(UnsavedEdits, WithoutUnsavedEditsNothingIsAsked) {
    // A step moves the pieces in play but does not edit the labyrinth, so Open goes straight to
    // its dialog.
    Steps("U");
    window.Take();
    EXPECT_EQ(game.SettleUnsavedEdits().settled, Settlement::GoOn);
    game.Open1Click();
    EXPECT_EQ(window.Take(), Calls{"AskOpen"});
}

}  // namespace
}  // namespace vg
