// The solver on the boards that cost it most, per solve and per state expanded; the literal layered
// search of the tests on a small board and on the deepest one shows what the queue saves.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchLabyrinths.h"
#include "LayeredSearch.h"
#include "solver/Solver.h"

namespace vg::bench {
namespace {

// Runs the search on the board over and over; reports the tree of the last run and the time per
// expanded state over all runs.
template <typename Search>
void MeasureSearch(benchmark::State& state, const char* name, Search search) {
    const LabyrinthFile file = ReadBenchLabyrinth(name);
    auto outcome = search(file);
    for (auto _ : state) {
        outcome = search(file);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["states"] = outcome.searchNodeCount;
    state.counters["depth"] = outcome.searchDepth;
    state.counters["moves"] = outcome.path.CountMoves();
    state.counters["per_state"] = benchmark::Counter(
        outcome.searchNodeCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// As vantor-cli solve runs it: fresh memory for every solve.
void BM_Solve(benchmark::State& state, const char* name) {
    MeasureSearch(state, name, [](const LabyrinthFile& file) { return SolveBoard(file.board, file.dims); });
}

// As the generator runs it: one workspace for many solves, so that its pages are fresh only once.
void BM_SolveReusingTheWorkspace(benchmark::State& state, const char* name) {
    SolverWorkspace workspace;
    MeasureSearch(state, name,
                  [&workspace](const LabyrinthFile& file) { return workspace.Solve(file.board, file.dims); });
}

void BM_LayeredSearch(benchmark::State& state, const char* name) {
    MeasureSearch(state, name,
                  [](const LabyrinthFile& file) { return reference::LayeredSearch(file.board, file.dims); });
}

// Seconds of one call, measured by hand: the layered search runs once inside a single iteration.
template <typename Call>
double SecondsOf(Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The layered search once against the mean of many queue solves on the same board, with the figures
// compared, so that the ratio is of two searches that built the same tree.
void BM_QueueAgainstLayered(benchmark::State& state, const char* name) {
    constexpr int QueueSolves = 100;
    const LabyrinthFile file = ReadBenchLabyrinth(name);
    for (auto _ : state) {
        reference::LayeredOutcome layered;
        const double layeredSeconds = SecondsOf([&] { layered = reference::LayeredSearch(file.board, file.dims); });
        SolverOutcome outcome;
        const double queueSeconds = SecondsOf([&] {
                                        for (int solve = 0; solve < QueueSolves; ++solve) {
                                            outcome = SolveBoard(file.board, file.dims);
                                            benchmark::DoNotOptimize(outcome);
                                        }
                                    }) /
                                    QueueSolves;
        if (outcome.searchNodeCount != layered.searchNodeCount || outcome.searchDepth != layered.searchDepth ||
            !(outcome.path == layered.path)) {
            state.SkipWithError("the queue and the layered search disagree");
            return;
        }
        state.counters["states"] = outcome.searchNodeCount;
        state.counters["depth"] = outcome.searchDepth;
        state.counters["layered_ms"] = layeredSeconds * 1e3;
        state.counters["queue_ms"] = queueSeconds * 1e3;
        state.counters["times_faster"] = layeredSeconds / queueSeconds;
    }
}

BENCHMARK_CAPTURE(BM_Solve, open, "open-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, serpentine, "serpentine-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, deep_no_escape, "deep-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, deepest_no_escape, "deepest-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveReusingTheWorkspace, open, "open-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveReusingTheWorkspace, serpentine, "serpentine-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveReusingTheWorkspace, deep_no_escape, "deep-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveReusingTheWorkspace, deepest_no_escape, "deepest-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, small, "small-10x10.lbr")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayeredSearch, small, "small-10x10.lbr")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_QueueAgainstLayered, deepest_no_escape, "deepest-30x30.lbr")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vg::bench
