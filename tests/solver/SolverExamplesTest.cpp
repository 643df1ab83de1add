// The search on labyrinths whose figures are known by hand, and the boards it refuses.
#include <gtest/gtest.h>

#include <functional>

#include "English.h"
#include "GameFixture.h"
#include "LayeredSearch.h"
#include "SolverFixtures.h"
#include "solver/Solver.h"

namespace vg {
namespace {

// Checks the solver against figures worked out by hand, then the boards it must refuse. SolveBoard
// and the reference search are held to the same table of known solves, so an error in either shows
// up here on its own. The refusal tests start from the worked example and alter one copy per case.
// RefuseUnsolvable gives nullopt for a board that may be searched, which the solving tests assert
// before they call SolveBoard.
class KnownSolveTest : public testing::TestWithParam<test::KnownSolve> {};

TEST_P(KnownSolveTest, FiguresAndPathAreExact) {
    const test::KnownSolve& known = GetParam();
    const LabyrinthFile file = test::ReadFixture(known.file);
    ASSERT_EQ(RefuseUnsolvable(file.board, file.dims), std::nullopt);

    const SolverOutcome outcome = SolveBoard(file.board, file.dims);
    EXPECT_EQ(outcome.searchNodeCount, known.searchNodeCount);
    EXPECT_EQ(outcome.searchDepth, known.searchDepth);
    EXPECT_EQ(outcome.escaped, known.escaped);
    EXPECT_EQ(outcome.path.Letters(), known.path);
}

// The reference must get these right too, or the differential test proves nothing.
TEST_P(KnownSolveTest, ReferenceAgrees) {
    const test::KnownSolve& known = GetParam();
    const LabyrinthFile file = test::ReadFixture(known.file);
    const reference::LayeredOutcome layered = reference::LayeredSearch(file.board, file.dims);
    EXPECT_EQ(layered.searchNodeCount, known.searchNodeCount);
    EXPECT_EQ(layered.searchDepth, known.searchDepth);
    EXPECT_EQ(layered.path.Letters(), known.path);
    // An escape is found at the limit equal to its length, 6 for the worked example. When there is
    // none the limit runs one past the depth, so the boxed-in hero with depth 5 also gives 6.
    EXPECT_EQ(layered.limit, known.escaped ? layered.path.CountMoves() : known.searchDepth + 1);
}

INSTANTIATE_TEST_SUITE_P(Labyrinths, KnownSolveTest, testing::ValuesIn(test::KnownSolves), test::KnownSolveName);

TEST(SolverBoundary, GapWithoutExitLetsTheHeroOntoTheRingButNeverOffTheGrid) {
    LabyrinthFile file = test::ReadFixture("worked-example.lbr");
    // The hero stands at (5, 1); from the ring cell beside him every outer slot is open.
    At(file.board, SlotLeft(Cell{5, 1})) = SlotOpen;
    ASSERT_EQ(RefuseUnsolvable(file.board, file.dims), std::nullopt);

    const SolverOutcome outcome = SolveBoard(file.board, file.dims);
    EXPECT_TRUE(outcome.escaped);
    EXPECT_EQ(outcome.path.Letters(), "UUURUU");
    // The closed board gives exactly 10 nodes, so a higher count shows that the search did go
    // through the gap, while the shortest path stays the same.
    EXPECT_GT(outcome.searchNodeCount, 10);
}

// PrintTo makes a failing case show its name, as the change itself has no readable form.
struct RefusedBoard {
    const char* name;
    std::function<void(Lattice&)> change;  // applied to the worked example
    const char* message;
    friend void PrintTo(const RefusedBoard& refused, std::ostream* out) { *out << refused.name; }
};

// The worked example has its hero at (5, 1), its monster at (5, 5) and its exit at (0, 2); each
// change removes one of these or adds to them. The last case lacks all three pieces and expects
// the message about the hero, which fixes that the hero is checked first.
const RefusedBoard RefusedBoards[] = {
    {"NoHero",
     [](Lattice& b) {
         At(b, Cell{5, 1}) = CellEmpty;
     },
     "Cannot solve: the labyrinth must hold exactly one hero, it holds 0."},
    {"TwoHeroes",
     [](Lattice& b) {
         At(b, Cell{3, 3}) = CellHero;
     },
     "Cannot solve: the labyrinth must hold exactly one hero, it holds 2."},
    {"ASecondHeroOnTheRing",
     [](Lattice& b) {
         // Ring cells count like interior ones, so a piece here makes the board unsolvable even
         // though the interior is in order.
         At(b, Cell{6, 6}) = CellHero;
     },
     "Cannot solve: the labyrinth must hold exactly one hero, it holds 2."},
    {"NoMonster",
     [](Lattice& b) {
         At(b, Cell{5, 5}) = CellEmpty;
     },
     "Cannot solve: the labyrinth must hold exactly one monster, it holds 0."},
    {"ThreeMonsters",
     [](Lattice& b) {
         // Two monsters join the one already at (5, 5), which makes the three in the message.
         At(b, Cell{1, 1}) = At(b, Cell{2, 2}) = CellMonster;
     },
     "Cannot solve: the labyrinth must hold exactly one monster, it holds 3."},
    {"NoExit",
     [](Lattice& b) {
         At(b, Cell{0, 2}) = CellEmpty;
     },
     "Cannot solve: the labyrinth must hold exactly one exit, it holds 0."},
    {"TwoExits",
     [](Lattice& b) {
         At(b, Cell{4, 6}) = CellExit;
     },
     "Cannot solve: the labyrinth must hold exactly one exit, it holds 2."},
    {"NothingAtAll", [](Lattice& b) { b = Lattice{}; },
     "Cannot solve: the labyrinth must hold exactly one hero, it holds 0."},
};

TEST(RefuseUnsolvable, AcceptsTheWorkedExample) {
    const LabyrinthFile example = test::ReadFixture("worked-example.lbr");
    EXPECT_EQ(RefuseUnsolvable(example.board, example.dims), std::nullopt);
}

using RefusedBoardTest = testing::TestWithParam<RefusedBoard>;

TEST_P(RefusedBoardTest, SaysWhichPieceIsWrong) {
    const RefusedBoard& refused = GetParam();
    const LabyrinthFile example = test::ReadFixture("worked-example.lbr");
    // The change works on a copy, as the example itself is const and still supplies the
    // dimensions.
    Lattice board = example.board;
    refused.change(board);
    EXPECT_EQ(English(RefuseUnsolvable(board, example.dims)), refused.message);
}

INSTANTIATE_TEST_SUITE_P(Changes, RefusedBoardTest, testing::ValuesIn(RefusedBoards), test::CaseName);

TEST(RefuseUnsolvable, LooksOnlyInsideTheBoardsExtent) {
    LabyrinthFile file = test::ReadFixture("worked-example.lbr");
    // Stale pieces beyond the extent, as a smaller labyrinth leaves behind after a larger one.
    At(file.board, Cell{7, 7}) = CellHero;
    // Row 0 lies inside the extent, so only the column bound keeps this exit out of the count.
    At(file.board, Cell{0, 9}) = CellExit;
    // Were the stale pieces counted, the board would hold two heroes and two exits and be refused.
    EXPECT_EQ(RefuseUnsolvable(file.board, file.dims), std::nullopt);
}

}  // namespace
}  // namespace vg
