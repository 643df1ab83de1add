// The analysis on labyrinths small enough to count every figure by hand.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "AnalysisFixtures.h"
#include "GameFixture.h"
#include "analysis/PuzzleAnalysis.h"
#include "solver/Solver.h"

namespace vg {
namespace {

struct Counted {
    const char* name;
    const char* file;
    std::optional<int> escape;
    std::uint64_t escapes;
    int positions;
    int noEscapePositions;
    int decisions;
    int lookahead;
    std::optional<int> walk;
    int unreachable;
    int passes;
    friend void PrintTo(const Counted& c, std::ostream* out) { *out << c.name; }
};

// single: the hero under the exit, the monster beside him; every other move is caught, so the start is
//   the only position.
// sealed-row: the same with a second row that walls part from the first: three cells out of reach.
// two-ways: the monster shut in the right-hand column, where he only follows the hero's row; the hero
//   goes up then left or left then up, then out: four positions, one a cell of his.
// trap: from the start, the step right lets the monster down into the bottom row, where he corners the
//   hero at the right end for good (two lost positions); the pass first holds him above the wall. Once
//   the step is made, one move more (to the corner) and every line is caught or comes back, while the
//   right move never looks nearer the exit within those moves: a lookahead of 2. Nine positions in all.
// no-escape: the monster between the hero and the exit; every move is caught.
// many-ways: an open 30 by 30 with the monster shut in a corner: every walk of 58 is an escape.
const Counted CountedCases[] = {
    {"Single", "single.lbr", 1, 1, 1, 0, 0, 0, 1, 0, 0},
    {"SealedRow", "sealed-row.lbr", 1, 1, 1, 0, 0, 0, 1, 3, 0},
    {"TwoEqualEscapes", "two-ways.lbr", 3, 2, 4, 0, 0, 0, 3, 2, 0},
    {"TrapOneMoveOffTheEscape", "trap.lbr", 6, 1, 9, 2, 1, 2, 5, 0, 1},
    {"NoEscape", "no-escape.lbr", std::nullopt, 0, 1, 1, 0, 0, 2, 0, 0},
    {"ManyEscapesCountedToTheCap", "many-ways.lbr", 58, EscapeCountCap, 899, 0, 0, 0, 58, 1, 0},
};

using CountedByHand = testing::TestWithParam<Counted>;

TEST_P(CountedByHand, EveryFigureIsTheOneCounted) {
    const Counted& c = GetParam();
    const LabyrinthFile file = test::ReadAnalysisLabyrinth(c.file);
    const PuzzleAnalysis analysis = AnalyseLabyrinth(file.board, file.dims);
    const PuzzleFigures& figures = analysis.figures;
    EXPECT_EQ(figures.escape, c.escape);
    EXPECT_EQ(figures.escapes, c.escapes);
    EXPECT_EQ(figures.EscapesSaturated(), c.escapes == EscapeCountCap);
    EXPECT_EQ(figures.positions, c.positions);
    EXPECT_EQ(figures.noEscapePositions, c.noEscapePositions);
    EXPECT_EQ(static_cast<int>(figures.decisions.size()), c.decisions);
    EXPECT_EQ(figures.lookahead, c.lookahead);
    EXPECT_EQ(figures.walk, c.walk);
    EXPECT_EQ(figures.unreachable, c.unreachable);
    EXPECT_EQ(figures.passes, c.passes);
    EXPECT_EQ(analysis.rating.has_value(), c.escape.has_value());
    const SolverOutcome solved = SolveBoard(file.board, file.dims);
    EXPECT_EQ(figures.path, solved.path) << "the first shortest escape is the solver's";
}

INSTANTIATE_TEST_SUITE_P(Labyrinths, CountedByHand, testing::ValuesIn(CountedCases), test::CaseName);

TEST(Analysis, TheTrapIsTheFirstMoveAndItsEscapeWaitsFirst) {
    const LabyrinthFile file = test::ReadAnalysisLabyrinth("trap.lbr");
    const PuzzleFigures figures = AnalyseLabyrinth(file.board, file.dims).figures;
    EXPECT_EQ(figures.path, test::MovesOf("PRURUU"));
    ASSERT_EQ(figures.decisions.size(), 1u);
    EXPECT_EQ(figures.decisions[0].step, 0);
    EXPECT_EQ(figures.decisions[0].wrongMoves, 1);
    EXPECT_EQ(figures.decisions[0].lookahead, 2);
    EXPECT_EQ(figures.NoEscapePermille(), 222);
}

// One workspace for boards of every size in turn gives what a fresh one gives: nothing of a larger
// board is left behind for a smaller one, nor the other way round.
TEST(Analysis, AWorkspaceKeptBetweenBoardsForgetsTheLastOne) {
    AnalysisWorkspace workspace;
    for (const char* name : {"many-ways.lbr", "trap.lbr", "two-ways.lbr", "many-ways.lbr", "single.lbr", "trap.lbr"}) {
        SCOPED_TRACE(name);
        const LabyrinthFile file = test::ReadAnalysisLabyrinth(name);
        const PuzzleAnalysis kept = workspace.Analyse(file.board, file.dims);
        const PuzzleAnalysis fresh = AnalyseLabyrinth(file.board, file.dims);
        EXPECT_EQ(kept.figures.positions, fresh.figures.positions);
        EXPECT_EQ(kept.figures.noEscapePositions, fresh.figures.noEscapePositions);
        EXPECT_EQ(kept.figures.escapes, fresh.figures.escapes);
        EXPECT_EQ(kept.figures.path, fresh.figures.path);
        EXPECT_EQ(kept.rating, fresh.rating);
    }
}

}  // namespace
}  // namespace vg
