// The solver's handlers on the game: their boxes, the solver board's separation and the path replay.
#include <gtest/gtest.h>

#include <algorithm>

#include "DrivenGame.h"
#include "RecordingFront.h"
#include "SolverFixtures.h"
#include "session/Game.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// Starts each test with the worked example loaded and the front's recorded calls already taken.
// The exact call lists compared below depend on that, since they must hold only what the test
// itself caused.
class SolverCommands : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        Load("worked-example.lbr");
    }

    // A failed ASSERT leaves only this function, not the test that called it, so a test body goes
    // on after a failed load.
    void Load(const std::string& name) {
        ASSERT_TRUE(game.LoadLabyrinth(test::FixturePath(name)).Has<LabyrinthBegun>());
        window.Take();
    }

    // Counts the hero's slides alone; the monster's answers are recorded among the same calls.
    int HeroSlides(const Calls& calls) {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [](const std::string& call) { return call.starts_with("Slide hero"); }));
    }

    // Declared before the game, which is constructed on it and is destroyed first.
    test::RecordingFront window;
    test::DrivenGame game{window};
};

TEST_F(SolverCommands, SolveShowsTheTreeAndTheSolutionAndTouchesNoGameState) {
    // A move made beforehand gives the solver something to disturb. The figures expected below are
    // still those of the starting position, six moves from the first cell, not of the board in
    // play.
    game.FormKeyDown(Key::Up);
    window.Take();
    const Lattice play = game.Play().Board();
    const Lattice stored = game.Play().StoredBoard();
    const MoveList history = game.Play().History();
    const MoveList solution = game.Record().Solution();

    game.Solve1Click();

    EXPECT_EQ(window.Take(), (Calls{"Message Всего 10 вершин.\nГлубина дерева=7", "Message Решение в 6 ходов."}));
    EXPECT_EQ(game.Solver().Path().Letters(), "UUURUU");
    EXPECT_EQ(game.Play().Board(), play);
    EXPECT_EQ(game.Play().StoredBoard(), stored);
    EXPECT_EQ(game.Play().History(), history);
    EXPECT_EQ(game.Record().Solution(), solution);
    EXPECT_EQ(game.Play().Mode(), ModePlay);
}

TEST_F(SolverCommands, SilentSolveReturnsTheLengthAndShowsNothing) {
    // SolveLabyrinth searches the solver board as it stands, so this click has to put the
    // labyrinth there first.
    game.Modify1Click();
    game.SolveLabyrinth(SolverBoxes::Hidden);
    EXPECT_EQ(game.Solver().Path().CountMoves(), 6);
    EXPECT_TRUE(window.Take().empty());
    EXPECT_EQ(game.Solver().Path().Letters(), "UUURUU");
}

TEST_F(SolverCommands, NoEscapeSaysSoAndLeavesThePathEmpty) {
    // Leaves a six-move path behind, so the zero counted later shows that a failed search clears
    // the old result.
    game.Solve1Click();
    Load("solver/boxed-in-hero.lbr");
    game.Solve1Click();
    EXPECT_EQ(window.Take(), (Calls{"Message Всего 5 вершин.\nГлубина дерева=5", "Message Решения нет."}));
    EXPECT_EQ(game.Solver().Path().CountMoves(), 0);
    game.SolveLabyrinth(SolverBoxes::Hidden);
    EXPECT_EQ(game.Solver().Path().CountMoves(), 0);
}

TEST_F(SolverCommands, RefusedBoardShowsWhyAndSearchesNothing) {
    // As above, a solved path must be there first for the refusal to have something to clear.
    game.Solve1Click();
    Load("solver/no-monster.lbr");
    game.Solve1Click();
    EXPECT_EQ(window.Take(), (Calls{"Message Cannot solve: the labyrinth must hold exactly one monster, it holds 0."}));
    EXPECT_EQ(game.Solver().Path().CountMoves(), 0);
    game.SolveLabyrinth(SolverBoxes::Hidden);
    EXPECT_EQ(game.Solver().Path().CountMoves(), 0);
    EXPECT_TRUE(window.Take().empty());
}

TEST_F(SolverCommands, SolveSearchesTheSolverBoardAsLastCopied) {
    game.Modify1Click();
    // Loading changes the game's board but not the solver's. The next search therefore still
    // reports the worked example, 10 nodes and 6 moves, and only Solve1Click brings in the new
    // labyrinth with 25 nodes and 4 moves.
    Load("solver/shut-in-monster.lbr");
    game.SolveLabyrinth(SolverBoxes::Shown);
    EXPECT_EQ(game.Solver().Path().CountMoves(), 6);
    EXPECT_EQ(window.Take(), (Calls{"Message Всего 10 вершин.\nГлубина дерева=7", "Message Решение в 6 ходов."}));
    game.Solve1Click();
    EXPECT_EQ(window.Take(), (Calls{"Message Всего 25 вершин.\nГлубина дерева=5", "Message Решение в 4 ходов."}));
}

TEST_F(SolverCommands, ShowSolveCountsThePathThenReplaysItToTheExit) {
    game.Solve1Click();
    window.Take();
    game.ShowSolve1Click();
    const Calls calls = window.Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "Message 6");
    EXPECT_EQ(HeroSlides(calls), 6);
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(At(game.Play().Board(), Cell{0, 2}), CellHero);
    // The six replayed moves do not enter the history.
    EXPECT_EQ(game.Play().History().CountMoves(), 0);
}

TEST_F(SolverCommands, ShowSolveBeforeAnySolveShowsZeroAndRestoresTheStart) {
    // Takes the hero off his starting cell, so that the comparison with the stored board can tell
    // a restored start from an untouched one.
    game.FormKeyDown(Key::Up);
    window.Take();
    game.ShowSolve1Click();
    const Calls calls = window.Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "Message 0");
    EXPECT_EQ(HeroSlides(calls), 0);
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
    EXPECT_EQ(game.Play().Mode(), ModePlay);
}

}  // namespace
}  // namespace vg
