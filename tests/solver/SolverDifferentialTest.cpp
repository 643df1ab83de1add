// The breadth-first solver against the literal layered search on seeded random labyrinths.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "LayeredSearch.h"
#include "RandomBoards.h"
#include "files/LabyrinthText.h"
#include "solver/Solver.h"

namespace vg {
namespace {

constexpr std::array<double, 4> WallDensities = {0.15, 0.3, 0.4, 0.55};
constexpr int RichPlacements = 40;
constexpr int MaxInterior = 10;

struct RandomCase {
    Dimensions dims;
    Lattice board;
};

// Most random placements end in a quick catch; of several placements on the same walls, the one
// whose tree the reference finds largest makes a board worth comparing.
Lattice RichestOfPlacements(std::mt19937& rng, Dimensions dims, const Lattice& walls, int placements) {
    Lattice richest{};
    int richestCount = -1;
    for (int attempt = 0; attempt < placements; ++attempt) {
        const Lattice board = test::WithRandomPieces(rng, dims, walls);
        const int count = reference::LayeredSearch(board, dims).searchNodeCount;
        if (count > richestCount) {
            richest = board;
            richestCount = count;
        }
    }
    return richest;
}

// Every interior size from 1 by 2 to 10 by 10 at every density, each board from a seed of its own;
// every other board is a plain random placement, so quick catches and tiny trees stay covered.
std::vector<RandomCase> RandomCases() {
    std::vector<RandomCase> cases;
    unsigned seed = 1;
    for (const double density : WallDensities) {
        for (int rows = 1; rows <= MaxInterior; ++rows) {
            for (int cols = 1; cols <= MaxInterior; ++cols, ++seed) {
                if (rows * cols < 2) continue;  // no room for both pieces
                std::mt19937 rng(seed);
                const Dimensions dims{rows + 2, cols + 2};
                const Lattice walls = test::RandomWalls(rng, dims, density);
                const int placements = seed % 2 == 0 ? RichPlacements : 1;
                cases.push_back({dims, RichestOfPlacements(rng, dims, walls, placements)});
            }
        }
    }
    return cases;
}

SolverOutcome ExpectSameAsLayered(const Lattice& board, Dimensions dims) {
    SCOPED_TRACE(FormatLabyrinth(board, dims, nullptr));
    EXPECT_EQ(RefuseUnsolvable(board, dims), std::nullopt);
    const SolverOutcome outcome = SolveBoard(board, dims);
    const reference::LayeredOutcome layered = reference::LayeredSearch(board, dims);

    EXPECT_EQ(outcome.searchNodeCount, layered.searchNodeCount);
    EXPECT_EQ(outcome.searchDepth, layered.searchDepth);
    EXPECT_EQ(outcome.path, layered.path);
    EXPECT_EQ(outcome.escaped, layered.limit <= layered.searchDepth);
    if (outcome.escaped) {
        EXPECT_EQ(outcome.path.CountMoves(), layered.limit);
    }
    // Stopping at the first exit node must find the very same escape, or none when there is none.
    const SolverOutcome firstEscape = SolverWorkspace().Solve(board, dims, SearchExtent::FirstEscape);
    EXPECT_EQ(firstEscape.escaped, outcome.escaped);
    EXPECT_EQ(firstEscape.path, outcome.path);
    EXPECT_LE(firstEscape.searchNodeCount, outcome.searchNodeCount);
    return outcome;
}

TEST(SolverDifferential, EveryFigureAndPathEqualsTheLayeredSearch) {
    int escapes = 0;
    int deepest = 0;
    const std::vector<RandomCase> cases = RandomCases();
    for (const RandomCase& random : cases) {
        const SolverOutcome outcome = ExpectSameAsLayered(random.board, random.dims);
        escapes += outcome.escaped ? 1 : 0;
        deepest = std::max(deepest, outcome.searchDepth);
    }
    // The boards must exercise both outcomes and trees deeper than a corridor's width.
    EXPECT_GT(escapes, static_cast<int>(cases.size()) / 10);
    EXPECT_LT(escapes, static_cast<int>(cases.size()) * 9 / 10);
    EXPECT_GT(deepest, 40);
}

// The largest grids put the pieces and the exit on the highest coordinates a packed state holds.
// The full grid gets walls dense enough to cut it into small rooms, which keeps the reference quick;
// the strips hold few states at any density.
TEST(SolverDifferential, LargestGridsEqualTheLayeredSearch) {
    struct LargeCase {
        Dimensions dims;
        double wallDensity;
    };
    constexpr std::array<LargeCase, 6> Cases = {{
        {{MaxRowCount, MaxColCount}, 0.55},
        {{MaxRowCount, MaxColCount}, 0.6},
        {{MaxRowCount, 3}, 0.15},
        {{MaxRowCount, 4}, 0.3},
        {{3, MaxColCount}, 0.15},
        {{4, MaxColCount}, 0.3},
    }};
    constexpr int BoardsEach = 4;
    unsigned seed = 1000;
    int escapes = 0;
    for (const LargeCase& large : Cases) {
        for (int board = 0; board < BoardsEach; ++board, ++seed) {
            std::mt19937 rng(seed);
            const Lattice walls = test::RandomWalls(rng, large.dims, large.wallDensity);
            escapes +=
                ExpectSameAsLayered(RichestOfPlacements(rng, large.dims, walls, RichPlacements), large.dims).escaped;
        }
    }
    EXPECT_GT(escapes, 0);
}

TEST(SolverWorkspace, ReusedAcrossSizesGivesTheResultsOfFreshSolves) {
    SolverWorkspace workspace;
    // Large first, so that the smaller solves after it run on memory it dirtied.
    const std::array<Dimensions, 4> sizes = {{{12, 12}, {4, 5}, {9, 7}, {12, 12}}};
    std::mt19937 rng(77);
    for (const Dimensions dims : sizes) {
        const Lattice board = test::WithRandomPieces(rng, dims, test::RandomWalls(rng, dims, 0.3));
        SCOPED_TRACE(FormatLabyrinth(board, dims, nullptr));
        const SolverOutcome reused = workspace.Solve(board, dims);
        const SolverOutcome fresh = SolveBoard(board, dims);
        EXPECT_EQ(reused.searchNodeCount, fresh.searchNodeCount);
        EXPECT_EQ(reused.searchDepth, fresh.searchDepth);
        EXPECT_EQ(reused.path, fresh.path);
    }
}

}  // namespace
}  // namespace vg
