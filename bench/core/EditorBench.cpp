// An editing press on a 30 by 30 board with the verdict the window shows for it, which must be ready
// within a frame: the wall toggle, its undo history and a whole solve of the board.
#include <benchmark/benchmark.h>

#include "BenchLabyrinths.h"
#include "session/Game.h"
#include "texts/EnglishText.h"

namespace vg::bench {
namespace {

void RunPresses(benchmark::State& state, const std::string& name) {
    Game game;
    game.Start();
    if (!game.LoadLabyrinth(BenchFile(name)).Has<LabyrinthBegun>()) std::exit(EXIT_FAILURE);
    game.Edit1Click();
    // The inner wall right of cell (15, 15), toggled at each press.
    const int x = 20 * 15 + 20;
    const int y = 20 * 15 + 11;
    for (auto _ : state) {
        game.EditAtPoint(x, y);
        // What the window works out before it draws the press, in the editor's own workspace.
        benchmark::DoNotOptimize(game.EditVerdict());
    }
    state.SetLabel(EnglishText(game.EditVerdict()));
}

// A scatter of walls with more than a hundred thousand reachable states.
void BM_EditPressWithFeedbackOpen30x30(benchmark::State& state) { RunPresses(state, "open-30x30.lbr"); }
BENCHMARK(BM_EditPressWithFeedbackOpen30x30)->Unit(benchmark::kMillisecond);

// The largest position graphs found, with an escape and without one.
void BM_EditPressWithFeedbackLargest30x30(benchmark::State& state) { RunPresses(state, "largest-30x30.lbr"); }
BENCHMARK(BM_EditPressWithFeedbackLargest30x30)->Unit(benchmark::kMillisecond);
void BM_EditPressWithFeedbackLargestNoEscape30x30(benchmark::State& state) {
    RunPresses(state, "largest-no-escape-30x30.lbr");
}
BENCHMARK(BM_EditPressWithFeedbackLargestNoEscape30x30)->Unit(benchmark::kMillisecond);

// A winding corridor whose escape is hundreds of moves long.
void BM_EditPressWithFeedbackSerpentine30x30(benchmark::State& state) { RunPresses(state, "serpentine-30x30.lbr"); }
BENCHMARK(BM_EditPressWithFeedbackSerpentine30x30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vg::bench
