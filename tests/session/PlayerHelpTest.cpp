// Help for a stuck player: redo of the moves taken back, the hint and the escape from here.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "rules/PlayOut.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// The worked example's labyrinth without its solution, so that a live escape offers to record one.
std::string UnsolvedWorkedExample() {
    // A named vector is needed because both iterators of the slice below must come from the same
    // container.
    const std::vector<std::string> lines = test::WorkedExampleLines();
    // The half-open range takes elements 3 to 13, eleven lines, as many as PassFirst draws; the
    // source must hold at least 14.
    return test::DrawnFile({lines.begin() + 3, lines.begin() + 14});
}

// Escapes with a pass first: a step left would meet the monster coming up.
std::string PassFirst() {
    // Text position p stands for cell (p + 1) / 2, rounded down. The T at position 7 of the second
    // line is in cell (1, 4), and the gap at position 5 of the top line is the exit (0, 3). The
    // escape PLU waits, steps to (1, 3) and leaves upwards.
    return test::DrawnFile({"+-+-+ +-+-+", "| |    T| |", "+ +   +-+ +", "| |   |   |", "+-+   +   +", "| |  M    |",
                            "+ +-+ +-+ +", "|   |     |", "+ + +-+   +", "| |       |", "+-+-+-+-+-+"});
}

// Tests compare the game's board with After, which replays the letters without the game's undo and
// redo, so a mistake there shows as a difference.
class PlayerHelp : public test::GameTest {
protected:
    void LoadWorkedExample() { Load(test::ReadBytes(test::WorkedExamplePath())); }
    // The board the moves lead to from the start, played by the rules alone.
    Lattice After(std::string_view letters) {
        // This is a copy, so PlayMoves can move the pieces without touching the game's stored
        // start position.
        Lattice board = game.Play().StoredBoard();
        PlayMoves(board, game.Play().Dims(), test::MovesOf(letters));
        // Board() reduces its lattice in the same way; the equality checks need both sides cut to
        // the same extent.
        return test::UsedExtent(board, game.Play().Dims());
    }
    Lattice Board() { return test::UsedExtent(game.Play().Board(), game.Play().Dims()); }
    std::string History() { return game.Play().History().Letters(); }
    std::string Undone() { return game.Play().UndoneMoves().Letters(); }
    void Redo(int times) {
        for (int i = 0; i < times; ++i) game.RedoMove();
    }
    // A command that must leave the game and the window exactly as they were.
    template <typename Command>
    void ExpectNoChange(Command command) {
        const test::GameSnapshot before = test::TakeSnapshot(game, window);
        // Emptying the recorded calls leaves just those of the command for the last check, which
        // catches a redraw that ends in the same state and so passes the snapshot comparison.
        window.Take();
        command();
        EXPECT_EQ(test::Differences(before, test::TakeSnapshot(game, window)), "");
        EXPECT_EQ(window.calls, Calls{});
    }
};

// Redo.

TEST_F(PlayerHelp, UndoThreeThenRedoTwoStepsForwardOneMoveAtATime) {
    LoadWorkedExample();
    Steps("UUURU");
    // The three undos take U, R and U off UUURU. The redos below use that list from its end, first
    // U and then R, which leaves one U.
    Keys({Key::Backspace, Key::Backspace});
    game.FormMouseDown(MouseButton::Right, 10, 10);  // a right click takes back like Backspace
    ASSERT_EQ(History(), "UU");
    EXPECT_EQ(Undone(), "URU");  // the next to redo last

    game.RedoMove();
    EXPECT_EQ(History(), "UUU");
    EXPECT_EQ(Board(), After("UUU"));
    game.RedoMove();
    EXPECT_EQ(History(), "UUUR");
    EXPECT_EQ(Board(), After("UUUR"));
    EXPECT_EQ(Undone(), "U");
    EXPECT_EQ(window.Panel(StatusPanel::Moves), "4");
    EXPECT_EQ(game.Play().Mode(), ModePlay);
}

TEST_F(PlayerHelp, ARedoIsDrawnAndCountedExactlyAsThatStepMadeByHand) {
    LoadWorkedExample();
    Steps("UU");
    // The hero is back on (4, 1), so the redo and the step by hand further down start from the
    // same position.
    game.UndoLastMove();
    window.Take();
    game.RedoMove();
    const Calls redone = window.Take();

    game.UndoLastMove();
    // Drops the calls of the undo, which would otherwise stand before those of the step and spoil
    // the comparison.
    window.Take();
    Steps("U");
    EXPECT_EQ(redone, window.calls);
    // Two empty lists would be equal too, so one slide is looked for by name: from (5, 1) the
    // first U reaches (4, 1) and the second (3, 1).
    EXPECT_NE(std::find(redone.begin(), redone.end(), "Slide hero 4 1 -> 3 1"), redone.end());
}

TEST_F(PlayerHelp, RedoOfTheEscapingMoveOffersToRecordTheEscapeAsTheLiveMoveDid) {
    Load(UnsolvedWorkedExample());
    Steps("UUURUU");
    ASSERT_EQ(window.calls.back(), "Ask Find solution!|\t   Save solution?");
    game.UndoLastMove();
    // With the list cleared, a question found below was asked by the redo and not by the live
    // move.
    window.Take();
    game.RedoMove();
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(window.calls.back(), "Ask Find solution!|\t   Save solution?");
}

struct NewMove {
    const char* name;
    void (*make)(test::DrivenGame&);
    // GoogleTest prints a parameter through PrintTo, so a failure names the case instead of
    // dumping the struct's bytes.
    friend void PrintTo(const NewMove& m, std::ostream* out) { *out << m.name; }
};

// From the worked example after U, with U and U to redo; the hero stands in cell (4, 1).
const NewMove NewMoves[] = {
    {"ADifferentStep", [](test::DrivenGame& game) { game.FormKeyDown(Key::Right); }},
    {"TheSameStepAsTheNextRedo", [](test::DrivenGame& game) { game.FormKeyDown(Key::Up); }},
    {"AClickOnTheCellAbove", [](test::DrivenGame& game) { game.FormMouseDown(MouseButton::Left, 31, 71); }},
    {"TheEscapeFromHere", [](test::DrivenGame& game) { game.PlayEscapeFromHere(); }},
};

class NewMoveClearsRedo : public PlayerHelp, public ::testing::WithParamInterface<NewMove> {};

TEST_P(NewMoveClearsRedo, LeavingNothingToRedo) {
    LoadWorkedExample();
    Steps("UUU");
    Keys({Key::Backspace, Key::Backspace});
    ASSERT_EQ(Undone(), "UU");

    GetParam().make(game);

    // The undos left one U, so a longer history proves that the new move was really made.
    EXPECT_GT(game.Play().History().CountMoves(), 1);
    EXPECT_EQ(Undone(), "");
    ExpectNoChange([this] { game.RedoMove(); });
}

INSTANTIATE_TEST_SUITE_P(Cases, NewMoveClearsRedo, ::testing::ValuesIn(NewMoves), test::CaseName);

TEST_F(PlayerHelp, RestartKeepsEveryMoveSoThatRedoWalksThemAgainFromTheStart) {
    LoadWorkedExample();
    Steps("UUURU");
    // The Backspaces take back U and R, then Enter takes back the three U's left. Redone from the
    // end, URUUU gives UUURU again.
    Keys({Key::Backspace, Key::Backspace, Key::Enter});
    ASSERT_EQ(History(), "");

    Redo(5);
    EXPECT_EQ(History(), "UUURU");
    EXPECT_EQ(Board(), After("UUURU"));
    ExpectNoChange([this] { game.RedoMove(); });
}

TEST_F(PlayerHelp, RedoAfterRestartingFromACatchWalksIntoTheCatchAgain) {
    LoadWorkedExample();
    Steps("PP");
    ASSERT_EQ(game.Play().Mode(), ModeDeadEnd);
    Keys({Key::Enter});
    Redo(2);
    EXPECT_EQ(game.Play().Mode(), ModeDeadEnd);
    EXPECT_EQ(History(), "PP");
    EXPECT_EQ(window.Panel(StatusPanel::Mode), "Dead-End");
}

TEST_F(PlayerHelp, RedoWaitsWhileTheGameIsOver) {
    LoadWorkedExample();
    Steps("UU");
    // One U stays to be redone, so the unchanged game at the end comes from the finished mode and
    // not from an empty list.
    game.UndoLastMove();
    game.ShowSolution1Click();  // the replay ends at the exit, the player's own moves kept
    ASSERT_EQ(game.Play().Mode(), ModeExit);
    ExpectNoChange([this] { game.RedoMove(); });
}

struct FreshStart {
    const char* name;
    // The path is an argument because the file lies in the test's own directory, which a lambda
    // without captures cannot reach.
    void (*start)(test::DrivenGame&, const std::string& otherFile);
    friend void PrintTo(const FreshStart& s, std::ostream* out) { *out << s.name; }
};

const FreshStart FreshStarts[] = {
    {"ReadingAFile",
     [](test::DrivenGame& game, const std::string& otherFile) {
         // A failed read keeps the moves to redo, so a failure here must be reported as such.
         EXPECT_TRUE(game.LoadLabyrinth(otherFile).Has<LabyrinthBegun>());
     }},
    {"ReadingTheSameFileAgain",
     [](test::DrivenGame& game, const std::string&) {
         EXPECT_TRUE(game.LoadLabyrinth(game.Record().FileName()).Has<LabyrinthBegun>());
     }},
    {"ANewLabyrinthOfTheSizeDialog", [](test::DrivenGame& game, const std::string&) { game.StartNewLabyrinth(4, 6); }},
    // Back in play with the same pieces: nothing of the old game is redone.
    {"EditingThenOk",
     [](test::DrivenGame& game, const std::string&) {
         game.Edit1Click();
         game.OKButtonClick();
     }},
};

class FreshStartClearsRedo : public PlayerHelp, public ::testing::WithParamInterface<FreshStart> {};

TEST_P(FreshStartClearsRedo, LeavingNothingToRedo) {
    // This file draws the same labyrinth without its solution, so moves left over from the old
    // game would be legal there and a redo would show them.
    const std::string otherFile = dir.Write("other.lbr", UnsolvedWorkedExample());
    LoadWorkedExample();
    Steps("UUU");
    Keys({Key::Backspace, Key::Backspace});

    GetParam().start(game, otherFile);

    EXPECT_EQ(Undone(), "");
    ExpectNoChange([this] { game.RedoMove(); });
}

INSTANTIATE_TEST_SUITE_P(Cases, FreshStartClearsRedo, ::testing::ValuesIn(FreshStarts), test::CaseName);

TEST_F(PlayerHelp, AFailedReadKeepsWhatCanBeRedone) {
    LoadWorkedExample();
    Steps("UUU");
    Keys({Key::Backspace});
    // The window is left out, so the failed reads may show something but must not change the game.
    const test::GameSnapshot before = test::TakeSnapshot(game);
    EXPECT_FALSE(game.LoadLabyrinth((dir.Path() / "missing.lbr").string()).Has<LabyrinthBegun>());
    EXPECT_FALSE(game.LoadLabyrinth(dir.Write("bad.lbr", test::WorkedExampleWith(1, "x"))).Has<LabyrinthBegun>());
    EXPECT_EQ(test::Differences(before, test::TakeSnapshot(game)), "");
    game.RedoMove();
    EXPECT_EQ(History(), "UUU");
}

// The hint and the escape from here.

struct HelpCase {
    const char* name;
    // A function rather than the text, so the labyrinth is built with the test's fixture and not
    // during static initialisation.
    std::string (*labyrinth)();
    std::string played;
    std::string hint;    // the window's one call for the hint
    std::string escape;  // the moves the escape from here plays; none when it says why not instead
    friend void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }
};

std::string WorkedExample() { return test::WorkedExample(); }
std::string TwoHeroes() { return test::Drawing().Hero({1, 1}).Hero({1, 3}).Monster({5, 5}).Exit({0, 3}).Text(); }
std::string NoPieces() { return test::Drawing().Text(); }
std::string NoMonster() { return test::Drawing().Hero({1, 1}).Exit({0, 3}).Text(); }
const std::string NoLabyrinthNotice = "Notice No labyrinth to solve: open one with File › Open or Levels › Continue";

// A hint names the cell the first move leads to: U from (5, 1) gives 4 1, R from (2, 1) gives 2 2,
// and a pass stays on 1 4. A board with a hero but no monster gets the notice of an empty one, not
// the solver's refusal.
const HelpCase HelpCases[] = {
    {"FromTheStart", WorkedExample, "", "Hint 4 1", "UUURUU"},
    {"AfterThreeMoves", WorkedExample, "UUU", "Hint 2 2", "RUU"},
    {"APassMarksTheHerosOwnCell", PassFirst, "", "Hint 1 4", "PLU"},
    {"WithNoEscapeLeft", WorkedExample, "P", "Notice No escape from here: take moves back", ""},
    {"AfterACatch", WorkedExample, "PP", "Notice Caught: Backspace takes the move back, Enter starts again", ""},
    {"AfterAnEscape", WorkedExample, "UUURUU", "Notice Escaped: Enter starts again", ""},
    {"OnABoardTheSolverRefuses", TwoHeroes, "",
     "Notice Cannot solve: the labyrinth must hold exactly one hero, it holds 2.", ""},
    {"OnABoardWithoutPieces", NoPieces, "", NoLabyrinthNotice, ""},
    {"OnABoardWithoutAMonster", NoMonster, "R", NoLabyrinthNotice, ""},
};

class Help : public PlayerHelp, public ::testing::WithParamInterface<HelpCase> {
protected:
    // GoogleTest sets the parameter before constructing the fixture, so GetParam works here. The
    // final Take removes the calls of loading and stepping, since the tests compare the whole
    // list.
    Help() {
        Load(GetParam().labyrinth());
        Steps(GetParam().played);
        window.Take();
    }
};

TEST_P(Help, TheHintMarksTheFirstMoveOrSaysWhyNotAndChangesNothing) {
    const test::GameSnapshot before = test::TakeSnapshot(game, window);
    game.ShowHint();
    EXPECT_EQ(window.calls, Calls{GetParam().hint});
    EXPECT_EQ(test::Differences(before, test::TakeSnapshot(game, window)), "");
}

TEST_P(Help, TheEscapeFromHerePlaysTheEscapeOrSaysWhyNotAsTheHintDoes) {
    const HelpCase& c = GetParam();
    // An empty escape marks the rows where no move may be played; the command must then give the
    // hint's notice and nothing else.
    if (c.escape.empty()) {
        const test::GameSnapshot before = test::TakeSnapshot(game, window);
        game.PlayEscapeFromHere();
        EXPECT_EQ(window.calls, Calls{c.hint});
        EXPECT_EQ(test::Differences(before, test::TakeSnapshot(game, window)), "");
        return;
    }
    game.PlayEscapeFromHere();
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    // The escape is added to the player's moves: UUU and RUU make UUURUU.
    EXPECT_EQ(History(), c.played + c.escape);
    EXPECT_EQ(window.calls.back(), "Status 3 Exit");
}

INSTANTIATE_TEST_SUITE_P(Cases, Help, ::testing::ValuesIn(HelpCases), test::CaseName);

TEST_F(PlayerHelp, TheEscapeFromHereIsDrawnAsLiveStepsButTheExitAsksNothing) {
    Load(UnsolvedWorkedExample());
    Steps("UUU");
    window.Take();
    game.PlayEscapeFromHere();
    const Calls escape = window.Take();

    // Enter returns to the start, and the same UUU restores the position the escape began from.
    Keys({Key::Enter});
    Steps("UUU");
    window.Take();
    Steps("RUU");
    ASSERT_EQ(window.calls.back(), "Ask Find solution!|\t   Save solution?");
    // The assertion above ensures that the element removed is the question, the one call the live
    // escape has beyond the played one.
    window.calls.pop_back();
    EXPECT_EQ(escape, window.calls);
}

TEST_F(PlayerHelp, TheEscapesMovesAreThePlayersOwnToTakeBack) {
    LoadWorkedExample();
    Steps("UUU");
    game.PlayEscapeFromHere();
    // One Backspace takes back the last U, not the whole escape, and the redo reaches the exit
    // again.
    Keys({Key::Backspace});
    EXPECT_EQ(History(), "UUURU");
    EXPECT_EQ(Board(), After("UUURU"));
    game.RedoMove();
    EXPECT_EQ(game.Play().Mode(), ModeExit);
}

TEST_F(PlayerHelp, EditModeGetsNeitherHintNorEscape) {
    LoadWorkedExample();
    game.Edit1Click();
    // Both commands stay silent in Edit mode, without even the notice they give in play when there
    // is no escape.
    ExpectNoChange([this] { game.ShowHint(); });
    ExpectNoChange([this] { game.PlayEscapeFromHere(); });
}

}  // namespace
}  // namespace vg
