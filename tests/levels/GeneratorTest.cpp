// The generator's search, called directly: escapes within the bounds, recorded as the solver finds them, puzzles
// within the band asked for, and the hardest it finds without one.
#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <stop_token>
#include <thread>

#include "GameFixture.h"
#include "analysis/MazeDistance.h"
#include "analysis/PuzzleAnalysis.h"
#include "files/LabyrinthText.h"
#include "levels/Difficulty.h"
#include "levels/LabyrinthGenerator.h"
#include "model/PieceScans.h"
#include "solver/Solver.h"

namespace vg {
namespace {

GeneratorSettings Settings(int rows, int cols, std::uint64_t seed, int minMoves, std::optional<int> maxMoves = {},
                           std::optional<int> wallPercent = {}) {
    return {.interiorRows = rows,
            .interiorCols = cols,
            .seed = seed,
            .minMoves = minMoves,
            .maxMoves = maxMoves,
            .wallPercent = wallPercent,
            .rating = {},
            .style = LayoutStyle::Any,
            .techniques = {},
            .maxPlainRun = {}};
}

GeneratorSettings Rated(GeneratorSettings settings, RatingRange band) {
    settings.rating = band;
    return settings;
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

struct BoundedCase {
    const char* name;
    GeneratorSettings settings;
    friend void PrintTo(const BoundedCase& c, std::ostream* out) { *out << c.name; }
};

const BoundedCase BoundedCases[] = {
    {"FiveByFiveExactlyTwelve", Settings(5, 5, 1, 12, 12)},
    {"SevenByElevenThirtyToThirtyFive", Settings(7, 11, 4, 30, 35, 30)},
    {"ThreeByTwoOneToTwo", Settings(3, 2, 2, 1, 2)},
};

using GeneratorBounds = testing::TestWithParam<BoundedCase>;

TEST_P(GeneratorBounds, TheShortestEscapeLiesWithinTheBoundsAndIsTheRecordedSolution) {
    const GeneratorSettings& settings = GetParam().settings;
    const GeneratedLabyrinth found = GenerateOrFail(settings);
    EXPECT_EQ(found.dims, (Dimensions{settings.interiorRows + 2, settings.interiorCols + 2}));
    ExpectPlayableWithShortestEscapeRecorded(found);
    EXPECT_GE(found.solution.CountMoves(), settings.minMoves);
    EXPECT_LE(found.solution.CountMoves(), *settings.maxMoves);
}

INSTANTIATE_TEST_SUITE_P(Requests, GeneratorBounds, testing::ValuesIn(BoundedCases), test::CaseName);

using GeneratorUnbounded = testing::TestWithParam<std::uint64_t>;

// Without a band to aim at, the search makes the hardest puzzle it can: on 8 by 8, a Fiendish one with
// few equal escapes, many decisions and deep traps, and an escape that the monster makes far longer
// than the walls alone would.
TEST_P(GeneratorUnbounded, MakesTheHardestPuzzleItCanWhereTheMonsterForcesADetour) {
    const GeneratedLabyrinth found = GenerateOrFail(Settings(8, 8, GetParam(), 1));
    ExpectPlayableWithShortestEscapeRecorded(found);
    const auto hero = FindLast(found.board, found.dims, CellHero, ScanArea::WholeGrid);
    const auto exit = FindLast(found.board, found.dims, CellExit, ScanArea::WholeGrid);
    const auto walk = MazeDistance(found.board, found.dims, *hero, *exit);
    ASSERT_TRUE(walk);
    EXPECT_GE(found.solution.CountMoves(), *walk + 10);
    const PuzzleAnalysis analysis = AnalyseLabyrinth(found.board, found.dims);
    ASSERT_TRUE(analysis.rating);
    EXPECT_GE(analysis.rating->tenths, BandInfo(RatingBand::Fiendish).lowTenths);
    EXPECT_LE(analysis.figures.escapes, 3u);
    EXPECT_GE(analysis.figures.decisions.size(), 10u);
    EXPECT_GE(analysis.figures.lookahead, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratorUnbounded, testing::Values(1u, 2u, 3u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

struct BandCase {
    const char* name;
    RatingBand band;
    LayoutStyle style;
    std::uint64_t seed;
    friend void PrintTo(const BandCase& c, std::ostream* out) { *out << c.name; }
};

// Each band a labyrinth can reach on 6 by 6, from two seeds of any family, and each family once.
const BandCase BandCases[] = {
    {"EasyAny1", RatingBand::Easy, LayoutStyle::Any, 1},
    {"EasyAny2", RatingBand::Easy, LayoutStyle::Any, 2},
    {"MediumAny1", RatingBand::Medium, LayoutStyle::Any, 1},
    {"MediumAny2", RatingBand::Medium, LayoutStyle::Any, 2},
    {"HardAny1", RatingBand::Hard, LayoutStyle::Any, 1},
    {"HardAny2", RatingBand::Hard, LayoutStyle::Any, 2},
    {"EasyMaze", RatingBand::Easy, LayoutStyle::Maze, 1},
    {"MediumRooms", RatingBand::Medium, LayoutStyle::Rooms, 1},
    {"HardPillars", RatingBand::Hard, LayoutStyle::Pillars, 1},
    {"EasyHall", RatingBand::Easy, LayoutStyle::Hall, 2},
    {"MediumSpiral", RatingBand::Medium, LayoutStyle::Spiral, 2},
    {"HardScatter", RatingBand::Hard, LayoutStyle::Scatter, 2},
};

using GeneratorBands = testing::TestWithParam<BandCase>;

// The band holds, and so do the figures the search aims at in every band: one escape, no walled-off
// cell, a trap that takes looking ahead to see. The figures handed over are the analysis of the board.
TEST_P(GeneratorBands, TheRatingLiesInTheBandAndThePuzzleIsAGoodOne) {
    const BandCase& c = GetParam();
    GeneratorSettings settings = Settings(6, 6, c.seed, 1);
    settings.rating = DifficultyBand(c.band);
    settings.style = c.style;
    const GeneratedLabyrinth found = GenerateOrFail(settings);
    ExpectPlayableWithShortestEscapeRecorded(found);
    const PuzzleAnalysis analysis = AnalyseLabyrinth(found.board, found.dims);
    ASSERT_TRUE(analysis.rating);
    EXPECT_EQ(analysis.rating->band, c.band);
    EXPECT_EQ(found.analysis.rating, analysis.rating);
    EXPECT_EQ(found.analysis.figures.path, analysis.figures.path);
    EXPECT_EQ(analysis.figures.escapes, 1u);
    EXPECT_EQ(analysis.figures.unreachable, 0);
    EXPECT_GT(analysis.figures.lookahead, 0);
    if (c.style == LayoutStyle::Any) {
        EXPECT_NE(found.style, LayoutStyle::Any);
    } else {
        EXPECT_EQ(found.style, c.style);
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, GeneratorBands, testing::ValuesIn(BandCases), test::CaseName);

struct ShapeCase {
    const char* name;
    int size;
    std::uint64_t seed;
    std::vector<Technique> techniques;
    std::optional<int> maxPlainRun;
    friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }
};

// Each technique on 6 by 6 from three seeds and on 10 by 10 from one, and two mixes, each with a plain
// run of at most 12; and the plain run alone, on a request whose search walks 20 moves in a row without it.
const ShapeCase ShapeCases[] = {
    {"Freeze6Seed1", 6, 1, {Technique::Freeze}, 12},
    {"Freeze6Seed2", 6, 2, {Technique::Freeze}, 12},
    {"Freeze6Seed3", 6, 3, {Technique::Freeze}, 12},
    {"Freeze10", 10, 1, {Technique::Freeze}, 12},
    {"Wait6Seed1", 6, 1, {Technique::Wait}, 12},
    {"Wait6Seed2", 6, 2, {Technique::Wait}, 12},
    {"Wait6Seed3", 6, 3, {Technique::Wait}, 12},
    {"Wait10", 10, 1, {Technique::Wait}, 12},
    {"StepBack6Seed1", 6, 1, {Technique::StepBack}, 12},
    {"StepBack6Seed2", 6, 2, {Technique::StepBack}, 12},
    {"StepBack6Seed3", 6, 3, {Technique::StepBack}, 12},
    {"StepBack10", 10, 1, {Technique::StepBack}, 12},
    {"Lure6Seed1", 6, 1, {Technique::Lure}, 12},
    {"Lure6Seed2", 6, 2, {Technique::Lure}, 12},
    {"Lure6Seed3", 6, 3, {Technique::Lure}, 12},
    {"Lure10", 10, 1, {Technique::Lure}, 12},
    {"Race6Seed1", 6, 1, {Technique::Race}, 12},
    {"Race6Seed2", 6, 2, {Technique::Race}, 12},
    {"Race6Seed3", 6, 3, {Technique::Race}, 12},
    {"Race10", 10, 1, {Technique::Race}, 12},
    {"FreezeAndStepBack10", 10, 2, {Technique::Freeze, Technique::StepBack}, 12},
    {"WaitAndLure10", 10, 1, {Technique::Wait, Technique::Lure}, 12},
    {"PlainRunAlone", 8, 2, {}, 6},
};

using GeneratorShapes = testing::TestWithParam<ShapeCase>;

TEST_P(GeneratorShapes, TheEscapeUsesTheTechniquesWithinThePlainRun) {
    const ShapeCase& c = GetParam();
    GeneratorSettings settings = Settings(c.size, c.size, c.seed, 1);
    settings.techniques = c.techniques;
    settings.maxPlainRun = c.maxPlainRun;
    const GeneratedLabyrinth found = GenerateOrFail(settings);
    ExpectPlayableWithShortestEscapeRecorded(found);
    const PuzzleFigures figures = AnalyseLabyrinth(found.board, found.dims).figures;
    for (const Technique technique : c.techniques)
        EXPECT_GT(figures.TechniqueCount(technique), 0) << TechniqueName(technique);
    ASSERT_TRUE(figures.plainRun);
    EXPECT_LE(*figures.plainRun, *c.maxPlainRun);
}

INSTANTIATE_TEST_SUITE_P(Requests, GeneratorShapes, testing::ValuesIn(ShapeCases), test::CaseName);

// The bound matters: without it the same request walks far longer without a decision.
TEST(Generator, TheDefaultPlainRunBoundsARequestThatWouldWalkLongerWithoutADecision) {
    const GeneratedLabyrinth found = GenerateOrFail(Settings(8, 8, 2, 1));
    EXPECT_GT(*AnalyseLabyrinth(found.board, found.dims).figures.plainRun, DefaultMaxPlainRun);
    GeneratorSettings byDefault;
    byDefault.interiorRows = byDefault.interiorCols = 8;
    byDefault.seed = 2;
    const GeneratedLabyrinth bounded = GenerateOrFail(byDefault);
    EXPECT_LE(*AnalyseLabyrinth(bounded.board, bounded.dims).figures.plainRun, DefaultMaxPlainRun);
}

// A run aimed at Fiendish or above cools over eight times the steps on a board of at most 81 cells, twice
// them up to 400 cells under a plain-run bound; any other keeps the usual count.
TEST(Generator, OnlyABoardOfAtMostTwentyByTwentyAimedHighGetsLongerRuns) {
    const auto bounded = [](GeneratorSettings settings) {
        settings.maxPlainRun = DefaultMaxPlainRun;
        return settings;
    };
    EXPECT_EQ(GeneratorRunSteps(Rated(Settings(8, 8, 1, 1), {85, 100})), 8 * GeneratorStepCount);
    EXPECT_EQ(GeneratorRunSteps(Rated(Settings(9, 9, 1, 1), {70, 84})), 8 * GeneratorStepCount);
    EXPECT_EQ(GeneratorRunSteps(bounded(Rated(Settings(9, 10, 1, 1), {85, 100}))), 2 * GeneratorStepCount);
    EXPECT_EQ(GeneratorRunSteps(bounded(Rated(Settings(20, 20, 1, 1), {70, 84}))), 2 * GeneratorStepCount);
    EXPECT_EQ(GeneratorRunSteps(Rated(Settings(20, 20, 1, 1), {70, 84})), GeneratorStepCount);
    EXPECT_EQ(GeneratorRunSteps(bounded(Rated(Settings(20, 21, 1, 1), {85, 100}))), GeneratorStepCount);
    EXPECT_EQ(GeneratorRunSteps(bounded(Rated(Settings(20, 20, 1, 1), {50, 69}))), GeneratorStepCount);
    EXPECT_EQ(GeneratorRunSteps(Rated(Settings(8, 8, 1, 1), {50, 69})), GeneratorStepCount);
    EXPECT_EQ(GeneratorRunSteps(Settings(8, 8, 1, 1)), GeneratorStepCount);
}

using CompactNightmares = testing::TestWithParam<std::uint64_t>;

// Nightmare on 8 by 8, which the usual run length never reached, with the default plain-run bound.
TEST_P(CompactNightmares, ANightmareFitsOnEightByEight) {
    GeneratorSettings settings = Rated(Settings(8, 8, GetParam(), 1), DifficultyBand(RatingBand::Nightmare));
    settings.maxPlainRun = DefaultMaxPlainRun;
    const GeneratedLabyrinth found = GenerateOrFail(settings);
    ExpectPlayableWithShortestEscapeRecorded(found);
    const PuzzleAnalysis analysis = AnalyseLabyrinth(found.board, found.dims);
    EXPECT_EQ(analysis.rating->band, RatingBand::Nightmare);
    EXPECT_LE(*analysis.figures.plainRun, DefaultMaxPlainRun);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CompactNightmares, testing::Values(2u, 3u, 7u),
                         [](const testing::TestParamInfo<std::uint64_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// Nightmare on 20 by 20 under the plain-run bound, which seed 1 missed in runs of the usual length.
TEST(Generator, ANightmareFitsOnTwentyByTwentyWithinThePlainRunBound) {
    GeneratorSettings settings = Rated(Settings(20, 20, 1, 1), DifficultyBand(RatingBand::Nightmare));
    settings.maxPlainRun = DefaultMaxPlainRun;
    const GeneratedLabyrinth found = GenerateOrFail(settings);
    const PuzzleAnalysis analysis = AnalyseLabyrinth(found.board, found.dims);
    EXPECT_EQ(analysis.rating->band, RatingBand::Nightmare);
    EXPECT_LE(*analysis.figures.plainRun, DefaultMaxPlainRun);
}

TEST(Generator, ReportsProgressThroughTheRunsAndGivesUpAfterTheLast) {
    std::vector<GeneratorProgress> reports;
    const GeneratorControl control{
        .threadCount = 1,
        .report = [&reports](const GeneratorProgress& progress) { reports.push_back(progress); },
        .stop = {}};
    const auto found = GenerateLabyrinth(Settings(2, 2, 1, 50), control);
    EXPECT_FALSE(found);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().run, 1);
    EXPECT_EQ(reports.back().run, GeneratorRunCount);
    EXPECT_EQ(reports.back().step, GeneratorStepCount);
    EXPECT_EQ(reports.back().bestMoves, 0);
}

std::string Described(const std::optional<GeneratedLabyrinth>& found) {
    return found ? FormatLabyrinth(found->board, found->dims, &found->solution) : "none";
}

struct ThreadCountCase {
    const char* name;
    GeneratorSettings settings;
    int lastRun;  // the deciding run, or the last one when none decides
    friend void PrintTo(const ThreadCountCase& c, std::ostream* out) { *out << c.name; }
};

// Runs that fail before the deciding one make a scheduling fault show; the impossible request makes
// every run fail on every thread count. Above 10 by 10 the threads share each run's steps, drawn ahead
// in batches, so a step taken out of turn shows there, in a run that settles and in one that climbs.
const ThreadCountCase ThreadCountCases[] = {
    {"TheFirstRunDecides", Settings(6, 6, 3, 1), 1},
    {"SharedStepsInARatedRun", Rated(Settings(11, 10, 2, 1), {40, 60}), 1},
    {"SharedStepsInAClimbingRun", Settings(10, 11, 3, 1), 1},
    {"TheSecondRunDecides", Settings(6, 6, 5, 55), 2},
    {"TheThirdRunDecides", Settings(6, 6, 4, 55), 3},
    {"NoRunDecides", Settings(2, 2, 1, 50), GeneratorRunCount},
};

using GeneratorThreadCounts = testing::TestWithParam<ThreadCountCase>;

TEST_P(GeneratorThreadCounts, EveryThreadCountFindsTheSameLabyrinth) {
    const ThreadCountCase& c = GetParam();
    int lastRun = 0;
    const GeneratorControl alone{.threadCount = 1,
                                 .report = [&lastRun](const GeneratorProgress& progress) { lastRun = progress.run; },
                                 .stop = {}};
    const std::string expected = Described(GenerateLabyrinth(c.settings, alone));
    EXPECT_EQ(lastRun, c.lastRun);
    for (const int threads : {2, 4, 15}) {
        const GeneratorControl parallel{.threadCount = threads, .report = {}, .stop = {}};
        EXPECT_EQ(Described(GenerateLabyrinth(c.settings, parallel)), expected) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, GeneratorThreadCounts, testing::ValuesIn(ThreadCountCases), test::CaseName);

TEST(Generator, ReportsComeOnTheCallersThreadWhenThreadsShareTheSteps) {
    const std::thread::id caller = std::this_thread::get_id();
    int reports = 0;
    int elsewhere = 0;
    const GeneratorControl control{.threadCount = 4,
                                   .report =
                                       [&](const GeneratorProgress&) {
                                           ++reports;
                                           elsewhere += std::this_thread::get_id() == caller ? 0 : 1;
                                       },
                                   .stop = {}};
    ASSERT_TRUE(GenerateLabyrinth(Rated(Settings(12, 12, 1, 1), {30, 50}), control));
    EXPECT_GT(reports, 0);
    EXPECT_EQ(elsewhere, 0);
}

TEST(Generator, AStopRequestEndsTheSearchWithoutALabyrinth) {
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        std::stop_source source;
        std::atomic<int> reportsAfterStop{0};
        const GeneratorControl control{.threadCount = threads,
                                       .report =
                                           [&](const GeneratorProgress&) {
                                               if (source.stop_requested()) ++reportsAfterStop;
                                               source.request_stop();
                                           },
                                       .stop = source.get_token()};
        // Unbounded on the largest grid: left alone, every run would go all its steps.
        EXPECT_FALSE(GenerateLabyrinth(Settings(30, 30, 1, 1), control));
        EXPECT_LE(reportsAfterStop.load(), threads) << "each run stops within a report of the request";
    }
}

}  // namespace
}  // namespace vg
