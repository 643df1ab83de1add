// The generator's search, called directly: escapes within the bounds, recorded as the solver finds them, and hard.
#include <gtest/gtest.h>

#include "levels/LabyrinthGenerator.h"
#include "model/PieceScans.h"
#include "levels/MazeDistance.h"
#include "solver/Solver.h"

namespace vg {
namespace {

GeneratorSettings Settings(int rows, int cols, std::uint64_t seed, int minMoves, std::optional<int> maxMoves = {},
                           int wallPercent = GeneratorSettings{}.wallPercent) {
    return {.interiorRows = rows,
            .interiorCols = cols,
            .seed = seed,
            .minMoves = minMoves,
            .maxMoves = maxMoves,
            .wallPercent = wallPercent};
}

GeneratedLabyrinth GenerateOrFail(const GeneratorSettings& settings) {
    EXPECT_EQ(RefuseSettings(settings), std::nullopt);
    auto found = GenerateLabyrinth(settings, {});
    if (!found) {
        ADD_FAILURE() << "no labyrinth found";
        return {};
    }
    return std::move(*found);
}

// The board the generator hands over holds one hero, one monster and one exit, and its recorded
// solution is exactly the solver's shortest escape.
void ExpectPlayableWithShortestEscapeRecorded(const GeneratedLabyrinth& found) {
    ASSERT_EQ(RefuseUnsolvable(found.board, found.dims), std::nullopt);
    const SolverOutcome outcome = SolveBoard(found.board, found.dims);
    ASSERT_TRUE(outcome.escaped);
    EXPECT_EQ(outcome.path, found.solution);
}

TEST(Generator, TheShortestEscapeLiesWithinTheBoundsAndIsTheRecordedSolution) {
    const GeneratorSettings cases[] = {
        Settings(5, 5, 1, 12, 12),
        Settings(7, 11, 4, 30, 35, 30),
        Settings(3, 2, 2, 1, 2),
    };
    for (const GeneratorSettings& settings : cases) {
        SCOPED_TRACE(std::to_string(settings.interiorRows) + "x" + std::to_string(settings.interiorCols));
        const GeneratedLabyrinth found = GenerateOrFail(settings);
        EXPECT_EQ(found.dims, (Dimensions{settings.interiorRows + 2, settings.interiorCols + 2}));
        ExpectPlayableWithShortestEscapeRecorded(found);
        EXPECT_GE(found.solution.CountMoves(), settings.minMoves);
        EXPECT_LE(found.solution.CountMoves(), *settings.maxMoves);
    }
}

// Sparse random walls give escapes of a few moves more than the straight way; the search must do
// far better: long escapes in which the monster forces detours the walls alone would not.
TEST(Generator, UnboundedSearchFindsLongEscapesThatTheMonsterLengthens) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const GeneratedLabyrinth found = GenerateOrFail(Settings(8, 8, seed, 1));
        ExpectPlayableWithShortestEscapeRecorded(found);
        const auto hero = FindLast(found.board, found.dims, CellHero, ScanArea::WholeGrid);
        const auto exit = FindLast(found.board, found.dims, CellExit, ScanArea::WholeGrid);
        const auto walk = MazeDistance(found.board, found.dims, *hero, *exit);
        ASSERT_TRUE(walk);
        EXPECT_GE(found.solution.CountMoves(), 48);
        EXPECT_GE(found.solution.CountMoves(), *walk + 10);
    }
}

TEST(Generator, ReportsProgressThroughTheRunsAndGivesUpAfterTheLast) {
    std::vector<GeneratorProgress> reports;
    const auto found = GenerateLabyrinth(
        Settings(2, 2, 1, 50), [&reports](const GeneratorProgress& progress) { reports.push_back(progress); });
    EXPECT_FALSE(found);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().run, 1);
    EXPECT_EQ(reports.back().run, GeneratorRunCount);
    EXPECT_EQ(reports.back().step, GeneratorStepCount);
    EXPECT_EQ(reports.back().bestMoves, 0);
}

}  // namespace
}  // namespace vg
