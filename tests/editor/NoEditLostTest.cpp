// No command in Edit mode drops an edit silently: each one asks "Save changes?", keeps the edited board on the
// screen with its undo, or commits it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>

#include "GameFixture.h"

namespace vg {
namespace {

struct EditModeCommand {
    const char* name;
    std::function<void(test::DrivenGame&)> run;
    friend void PrintTo(const EditModeCommand& c, std::ostream* out) { *out << c.name; }
};

const EditModeCommand EditModeCommands[] = {
    {"Edit", [](test::DrivenGame& game) { game.Edit1Click(); }},
    {"Reset", [](test::DrivenGame& game) { game.Restart(); }},
    {"UndoMove", [](test::DrivenGame& game) { game.UndoLastMove(); }},
    {"RedoMove", [](test::DrivenGame& game) { game.RedoMove(); }},
    {"ShowSolution", [](test::DrivenGame& game) { game.ShowSolution1Click(); }},
    {"Hint", [](test::DrivenGame& game) { game.ShowHint(); }},
    {"EscapeFromHere", [](test::DrivenGame& game) { game.PlayEscapeFromHere(); }},
    {"KeyEnter", [](test::DrivenGame& game) { game.FormKeyDown(Key::Enter); }},
    {"KeyBackspace", [](test::DrivenGame& game) { game.FormKeyDown(Key::Backspace); }},
    {"KeySpace", [](test::DrivenGame& game) { game.FormKeyDown(Key::Space); }},
    {"RightButton", [](test::DrivenGame& game) { game.FormMouseDown(MouseButton::Right, 71, 71); }},
    {"Ok", [](test::DrivenGame& game) { game.OKButtonClick(); }},
    {"Test", [](test::DrivenGame& game) { game.TestLabyrinth(); }},
    {"Save", [](test::DrivenGame& game) { game.Save1Click(); }},
    {"RecordShortestEscape", [](test::DrivenGame& game) { game.RecordShortestEscape(); }},
    {"Open", [](test::DrivenGame& game) { game.Open1Click(); }},
    {"ReplacingCommand", [](test::DrivenGame& game) { game.SettleUnsavedEdits(); }},
    {"Redraw", [](test::DrivenGame& game) { game.RedrawBoard(); }},
};

// The worked example opened, then edited: one wall taken away.
class NoEditLost : public test::GameTest, public ::testing::WithParamInterface<EditModeCommand> {
protected:
    NoEditLost() {
        path = Load(test::ReadBytes(test::WorkedExamplePath()));
        game.Edit1Click();
        game.EditAtPoint(40, 31);  // the wall right of (1, 1) goes
        edited = game.Play().Board();
        window.Take();
    }
    bool Asked(const std::string& question) const {
        return std::find(window.calls.begin(), window.calls.end(), question) != window.calls.end();
    }
    // Written to the file, or still to be saved.
    bool Kept() const {
        if (game.HasUnsavedEdits()) return true;
        const auto parsed = ParseLabyrinth(test::ReadBytes(path));
        const auto* file = std::get_if<LabyrinthFile>(&parsed);
        return file && test::UsedExtent(file->board, file->dims) == test::UsedExtent(edited, file->dims);
    }
    std::string path;
    Lattice edited{};
};

TEST_P(NoEditLost, EveryCommandAsksOrKeepsTheEditUndoableOrCommitsIt) {
    ASSERT_TRUE(game.HasUnsavedEdits());
    GetParam().run(game);
    if (Asked("AskSaveChanges")) {
        // Cancelled: nothing changed.
        EXPECT_EQ(game.Play().Mode(), ModeEdit);
        EXPECT_EQ(game.Play().Board(), edited);
        return;
    }
    EXPECT_TRUE(Kept());
    if (game.Play().Mode() != ModeEdit) {
        EXPECT_EQ(game.Play().StoredBoard(), edited) << "left Edit mode with the edits committed";
        // OK's commit begins the next editing afresh; a test's way back keeps the undo.
        if (!game.Editing().Testing()) return;
        game.TestLabyrinth();
    }
    EXPECT_EQ(game.Play().Board(), edited);
    ASSERT_TRUE(game.Editing().CanUndo()) << "the edit can still be taken back";
    game.UndoEdit();
    EXPECT_NE(game.Play().Board(), edited);
}

INSTANTIATE_TEST_SUITE_P(EditModeCommands, NoEditLost, ::testing::ValuesIn(EditModeCommands), test::CaseName);

// Undo Edit is offered only when it brings something back, and Reset while editing keeps the undo for the way back.
TEST_F(NoEditLost, UndoIsOfferedOnlyWhileAStepIsThereAndResetKeepsTheSteps) {
    EXPECT_TRUE(game.Editing().CanUndo());
    EXPECT_FALSE(game.Editing().CanRedo());
    game.UndoEdit();
    EXPECT_FALSE(game.Editing().CanUndo());
    EXPECT_TRUE(game.Editing().CanRedo());
    game.RedoEdit();

    game.Restart();
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_TRUE(game.Editing().Testing());
    game.TestLabyrinth();
    EXPECT_EQ(game.Play().Board(), edited);
    EXPECT_TRUE(game.Editing().CanUndo());
}

}  // namespace
}  // namespace vg
