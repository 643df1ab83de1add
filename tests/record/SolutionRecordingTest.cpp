// At the exit: which prompt is offered, what OK and Cancel do, and what is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// Calls are compared as whole strings, so the spaces, the tabs and the spelling in these prompts
// must match the program's text exactly.
const std::string AskLabyrinthAndSolution = "Ask Find solution!|            Save labirint and solution?";
const std::string AskFirstSolution = "Ask Find solution!|\t   Save solution?";
const std::string AskBetterSolution = "Ask Find better solution!|\t   Save solution?";
// What the window receives once the escape has become the recorded solution: the whole board
// again, a move count back at 0 and a solution length of 2.
const Calls RedrawAfterTakeOver = {"RedrawBoard", "Status 0 5x5", "Status 1 0", "Status 2 2"};

// Two steps up lead out; the monster is shut in its corner.
test::Drawing TwoStepsFromTheExit() {
    return test::Drawing().Hero({2, 3}).Monster({5, 5}).Wall(SlotLeft({5, 5})).Wall(SlotAbove({5, 5})).Exit({0, 3});
}

// Names the solution on file by its length against the two moves of UU: three, two or one.
enum class Before { NeverStored, StoredWithoutSolution, StoredWithLonger, StoredWithEqual, StoredWithShorter };

struct RecordingCase {
    const char* name;
    Before before;
    // Queued in all rows, even where no prompt is expected. It is true in the last two, so a
    // prompt that appeared by mistake would be accepted and the solution replaced.
    bool ok;
    Calls afterExit;  // what follows "Status 3 Exit"
    // Selects the branch of checks in PromptAndOutcome; it differs from ok where nothing is
    // offered.
    bool recorded;
    friend void PrintTo(const RecordingCase& c, std::ostream* out) { *out << c.name; }
};

Calls Join(Calls first, const Calls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The order of the calls depends on the case. A labyrinth never stored enables the menu item and
// asks for a file name before the redraw, a first solution enables the item after it, and a better
// one enables nothing because the item is already on.
const RecordingCase RecordingCases[] = {
    {"NeverStoredOk", Before::NeverStored, true,
     Join({AskLabyrinthAndSolution, "Enable ShowSolution1", "AskSave"}, RedrawAfterTakeOver), true},
    {"NeverStoredCancel", Before::NeverStored, false, {AskLabyrinthAndSolution}, false},
    {"FirstSolutionOk", Before::StoredWithoutSolution, true,
     Join(Join({AskFirstSolution}, RedrawAfterTakeOver), {"Enable ShowSolution1"}), true},
    {"FirstSolutionCancel", Before::StoredWithoutSolution, false, {AskFirstSolution}, false},
    {"BetterSolutionOk", Before::StoredWithLonger, true, Join({AskBetterSolution}, RedrawAfterTakeOver), true},
    {"BetterSolutionCancel", Before::StoredWithLonger, false, {AskBetterSolution}, false},
    {"EqualLengthIsNotOffered", Before::StoredWithEqual, true, {}, false},
    {"LongerIsNotOffered", Before::StoredWithShorter, true, {}, false},
};

class SolutionRecording : public test::GameTest, public ::testing::WithParamInterface<RecordingCase> {
protected:
    // The same labyrinth drawn afresh in the editor, so that it was never stored.
    void DrawTwoStepsFromTheExit() {
        game.StartNewLabyrinth(5, 5);
        // Each piece needs its tool selected before the click, since EditAtPoint is given only the
        // position.
        const std::pair<EditTool, Cell> pieces[] = {{ToolHero, {2, 3}}, {ToolMonster, {5, 5}}, {ToolExit, {0, 3}}};
        for (const auto& [tool, cell] : pieces) {
            game.SelectTool(tool);
            const test::Pixel pixel = test::PixelIn(cell, 10, 10);
            game.EditAtPoint(pixel.x, pixel.y);
        }
        // A slot right of column c lies at x = 20 * c + 20, and the middle of row r at y = 20 * r
        // + 11. Here that is (100, 111), between columns 4 and 5 in row 5; the next line swaps the
        // two values to reach the slot between rows 4 and 5.
        game.EditAtPoint(20 * 4 + 20, 20 * 5 + 11);  // the wall left of (5, 5)
        game.EditAtPoint(20 * 5 + 11, 20 * 4 + 20);  // the wall above it
    }

    // Brings the game into the state before the escape; returns the file a recording writes.
    std::string Prepare(Before before) {
        // The single pass is the shorter solution. It is also the value for the two cases without
        // a solution, where it is not used.
        const std::string letters = before == Before::StoredWithLonger  ? "PPP"
                                    : before == Before::StoredWithEqual ? "PP"
                                                                        : "P";
        const MoveList solution = test::MovesOf(letters);
        const bool withSolution = before != Before::NeverStored && before != Before::StoredWithoutSolution;
        const std::string path = Load(TwoStepsFromTheExit().Text(withSolution ? &solution : nullptr));
        // In the stored cases a recording writes back to the file just loaded, so that path is the
        // target.
        if (before != Before::NeverStored) return path;
        DrawTwoStepsFromTheExit();
        game.OKButtonClick();
        // The test compares the full list of calls from the first step on, so those made while
        // drawing have to go.
        window.Take();
        // The same path is queued for the dialog and returned, so the test reads the very file the
        // recording writes.
        window.saveNames.push_back(dir.File("saved.lbr"));
        return dir.File("saved.lbr");
    }
};

TEST_P(SolutionRecording, PromptAndOutcome) {
    const RecordingCase& c = GetParam();
    const std::string target = Prepare(c.before);
    const std::string bytesBefore = test::ReadBytes(target);
    // Must be taken before the steps; the branch for an unrecorded escape compares everything but
    // the game itself with it.
    const test::GameSnapshot before = test::TakeSnapshot(game);
    window.okCancelAnswers.push_back(c.ok);

    Steps("UU");

    // Four calls for each step, then the mode. The monster is shut in and adds none, which keeps
    // these nine the same in all rows.
    const Calls steps = {"RedrawCell 2 3", "Slide hero 2 3 -> 1 3", "RedrawCell 1 3", "Status 1 1",
                         "RedrawCell 1 3", "Slide hero 1 3 -> 0 3", "RedrawCell 0 3", "Status 1 2",
                         "Status 3 Exit"};
    EXPECT_EQ(window.calls, Join(steps, c.afterExit));
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(window.Panel(StatusPanel::Mode), "Exit");
    if (c.recorded) {
        // The moves have passed from the history into the solution, so the player's own count
        // starts again at none.
        EXPECT_EQ(game.Play().History().CountMoves(), 0);
        EXPECT_EQ(game.Record().Solution().Letters(), "UU");
        EXPECT_EQ(game.Record().SolutionLength(), 2);
        EXPECT_TRUE(game.Record().HasSolution());
        EXPECT_TRUE(game.Record().LabyrinthStored());
        EXPECT_TRUE(window.showSolutionEnabled);
        const MoveList recorded = test::MovesOf("UU");
        // The whole file is compared, so a labyrinth drawn in the editor must be written byte for
        // byte like the same one loaded from a drawing.
        EXPECT_EQ(test::ReadBytes(target), TwoStepsFromTheExit().Text(&recorded));
    } else {
        EXPECT_EQ(game.Play().History().Letters(), "UU");
        test::GameSnapshot after = test::TakeSnapshot(game);
        // The escape rightly changed the position, the mode and the history. These three are put
        // back so that the comparison proves nothing else moved.
        after.play = before.play;
        after.mode = before.mode;
        after.history = before.history;
        EXPECT_EQ(after, before);
        EXPECT_EQ(test::ReadBytes(target), bytesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SolutionRecording, ::testing::ValuesIn(RecordingCases), test::CaseName);

using Recording = test::GameTest;

TEST_F(Recording, AfterOkUndoGoesBackToTheStartAndShowSolutionReplaysTheMovesWithoutAPrompt) {
    Load(TwoStepsFromTheExit().Text());
    window.okCancelAnswers.push_back(true);
    // Passes are mixed in so that moves and slides differ in number: four moves, two of them
    // steps.
    Steps("PUPU");
    ASSERT_EQ(game.Record().Solution().Letters(), "PUPU");

    // Taking over the solution emptied the history, so there is no move to take back and the undo
    // ends at the stored board.
    game.FormKeyDown(Key::Backspace);
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
    window.Take();

    game.ShowSolution1Click();
    int countWrites = 0;
    int heroSlides = 0;
    for (const std::string& call : window.calls) {
        EXPECT_NE(call.rfind("Ask", 0), 0u) << call;
        // The comparison yields 0 or 1 and is added as a number. The text is the player's own
        // count, which stays 0 through the replay.
        countWrites += call == "Status 1 0";
        heroSlides += call.rfind("Slide hero", 0) == 0;
    }
    EXPECT_EQ(countWrites, 1 + 4);  // the full redraw, then one per replayed move, passes included
    EXPECT_EQ(heroSlides, 2);
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(CellAt({0, 3}), CellHero);
}

TEST_F(Recording, AfterCancelUndoTakesTheEscapingMoveBack) {
    Load(TwoStepsFromTheExit().Text());
    // No answer is queued, and the prompt then counts as cancelled. The history therefore keeps
    // both moves, and the undo leaves U.
    Steps("UU");
    game.FormKeyDown(Key::Backspace);
    EXPECT_EQ(game.Play().History().Letters(), "U");
    EXPECT_EQ(CellAt({1, 3}), CellHero);
    EXPECT_EQ(CellAt({0, 3}), CellExit);
}

TEST_F(Recording, TheComparisonUsesTheLengthStatedInTheFile) {
    // Six letters stated, two of them unknown: the list holds four moves, the stated length stays 6.
    Load(test::DrawnFile({"+-+-+ +-+-+", "|         |", "+         +", "|    T    |", "+         +", "|         |",
                          "+         +", "|         |", "+         +", "|        M|", "+-+-+-+-+-+"},
                         {"sol", "6", "PXPXPP"}));
    ASSERT_EQ(game.Record().SolutionLength(), 6);
    window.okCancelAnswers.push_back(true);
    Steps("PUU");  // three moves, fewer than six though not fewer than the four in the list
    // The prompt is followed by the four calls of RedrawAfterTakeOver and nothing else, because
    // Show Solution is already enabled; that puts it fifth from the end.
    EXPECT_EQ(window.calls.at(window.calls.size() - 5), AskBetterSolution);
    EXPECT_EQ(game.Record().SolutionLength(), 3);
}

// The flags follow the file, so a cancelled save dialog leaves the labyrinth unstored.
TEST_F(Recording, CancelledSaveDialogOfANewLabyrinthLeavesItUnstoredAndTheNextEscapeAsksAgain) {
    Load(TwoStepsFromTheExit().Text());
    game.Edit1Click();
    // The slot right of (1, 1), at (40, 31). The new wall makes the labyrinth an unstored one
    // without touching the hero's column.
    game.EditAtPoint(20 * 1 + 20, 20 * 1 + 11);
    game.OKButtonClick();
    const FileSource sourceBefore = game.Record().Source();
    window.okCancelAnswers = {true, true};  // both prompts accepted, the save dialog cancelled
    Steps("PUU");
    // Accepting the prompt takes the solution over in memory even though the save dialog that
    // follows is cancelled. Only the stored flag and the source wait for the file.
    EXPECT_TRUE(game.Record().HasSolution());
    EXPECT_TRUE(window.showSolutionEnabled);
    EXPECT_FALSE(game.Record().LabyrinthStored());
    EXPECT_EQ(game.Record().Source(), sourceBefore);

    // Brings the hero back from the exit, so that a second escape can be played against the held
    // solution of three moves.
    game.Restart();
    window.Take();
    window.saveNames.push_back(dir.File("second.lbr"));
    Steps("UU");  // shorter than the solution held
    // The two steps and the change of mode fill places 0 to 8, so the prompt stands at 9. The
    // dialog is at 11, after the call that enables the menu item.
    EXPECT_EQ(window.calls.at(9), AskLabyrinthAndSolution);
    EXPECT_EQ(window.calls.at(11), "AskSave");
    EXPECT_TRUE(game.Record().LabyrinthStored());
    EXPECT_EQ(game.Record().FileName(), dir.File("second.lbr"));
}

// A solution held but never written is replaced only by a strictly shorter escape.
enum class UnwrittenBy { CancelledDialog, FailedWrite };

// In each row PUU is played first and its save goes wrong as stated by the field by; then
// nextEscape is measured against those three moves.
struct UnwrittenCase {
    const char* name;
    UnwrittenBy by;
    const char* nextEscape;
    bool offered;
    friend void PrintTo(const UnwrittenCase& c, std::ostream* out) { *out << c.name; }
};

class UnwrittenSolution : public test::GameTest, public ::testing::WithParamInterface<UnwrittenCase> {};

TEST_P(UnwrittenSolution, OnlyAShorterEscapeIsOffered) {
    const UnwrittenCase& c = GetParam();
    Load(TwoStepsFromTheExit().Text());
    game.Edit1Click();
    game.EditAtPoint(20 * 1 + 20, 20 * 1 + 11);  // an edit: the labyrinth is a new one, never stored
    game.OKButtonClick();
    // One answer for each escape. If the second is not offered, its answer is left unused.
    window.okCancelAnswers = {true, true};
    // The first name meets the first escape: a path in a folder the test does not create makes the
    // write fail, an empty optional cancels the dialog. The second name is left for the next
    // escape.
    if (c.by == UnwrittenBy::FailedWrite)
        window.saveNames = {dir.File("missing/a.lbr"), dir.File("second.lbr")};
    else
        window.saveNames = {std::nullopt, dir.File("second.lbr")};
    Steps("PUU");
    // The case starts from a solution that is held but unwritten. If the first escape ended
    // otherwise, the checks below would mean nothing.
    ASSERT_EQ(game.Record().Solution().Letters(), "PUU");
    ASSERT_FALSE(game.Record().LabyrinthStored());

    // The next escape is counted from the start, so the hero has to be back there before it is
    // played.
    Keys({Key::Enter});
    window.Take();
    Steps(c.nextEscape);
    const Calls calls = window.Take();
    const bool asked = std::find(calls.begin(), calls.end(), AskLabyrinthAndSolution) != calls.end();
    EXPECT_EQ(asked, c.offered);
    EXPECT_EQ(game.Record().Solution().Letters(), c.offered ? c.nextEscape : "PUU");
    EXPECT_EQ(game.Record().LabyrinthStored(), c.offered);
    // The second file can exist only if a second save dialog opened, so it confirms the prompt
    // from the side of the disk.
    EXPECT_EQ(std::filesystem::exists(dir.File("second.lbr")), c.offered);
}

// Against the three moves of PUU, UPU is equal with three, PPUU longer with four and UU shorter
// with two. Only the last may replace it, however the first save went wrong.
const UnwrittenCase UnwrittenCases[] = {
    {"CancelledThenEqual", UnwrittenBy::CancelledDialog, "UPU", false},
    {"CancelledThenLonger", UnwrittenBy::CancelledDialog, "PPUU", false},
    {"CancelledThenShorter", UnwrittenBy::CancelledDialog, "UU", true},
    {"FailedThenEqual", UnwrittenBy::FailedWrite, "UPU", false},
    {"FailedThenLonger", UnwrittenBy::FailedWrite, "PPUU", false},
    {"FailedThenShorter", UnwrittenBy::FailedWrite, "UU", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnwrittenSolution, ::testing::ValuesIn(UnwrittenCases), test::CaseName);

}  // namespace
}  // namespace vg
