// The puzzle analysis of a whole position graph, which the editor shows live: at most 50 ms on 30 by 30.
#include <benchmark/benchmark.h>

#include "BenchLabyrinths.h"
#include "analysis/PuzzleAnalysis.h"

namespace vg::bench {
namespace {

// As the editor runs it: one workspace for one board after another.
void BM_Analyse(benchmark::State& state, const char* name) {
    const LabyrinthFile file = ReadBenchLabyrinth(name);
    AnalysisWorkspace workspace;
    PuzzleAnalysis analysis = workspace.Analyse(file.board, file.dims);
    for (auto _ : state) {
        analysis = workspace.Analyse(file.board, file.dims);
        benchmark::DoNotOptimize(analysis);
    }
    state.counters["positions"] = analysis.figures.positions;
    state.counters["decisions"] = static_cast<double>(analysis.figures.decisions.size());
    state.counters["lookahead"] = analysis.figures.lookahead;
}

// As vantor-cli rate runs it on one file: fresh memory.
void BM_AnalyseFresh(benchmark::State& state, const char* name) {
    const LabyrinthFile file = ReadBenchLabyrinth(name);
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseLabyrinth(file.board, file.dims));
}

BENCHMARK_CAPTURE(BM_Analyse, open, "open-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, serpentine, "serpentine-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, deep_no_escape, "deep-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, deepest_no_escape, "deepest-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, shadow, "shadow-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, crowded, "crowded-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, trapped, "trapped-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, largest, "largest-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, largest_no_escape, "largest-no-escape-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyseFresh, largest, "largest-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyseFresh, open, "open-30x30.lbr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyseFresh, crowded, "crowded-30x30.lbr")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vg::bench
