// Show Solution of a 72-move escape on a 30 by 30 labyrinth (96 slides), in the real window on the offscreen
// platform, at each animation speed: the wall time of the replay and the share of one core that the process spends
// on it. The frames wait on the monotonic clock, so the wall time is the speed's and the share should be small.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <ctime>
#include <string>

#include "window/TMainForm.h"

namespace vg::bench {
namespace {

const std::string Labyrinth = std::string(VG_BENCH_DATA) + "/replay-72-30x30.lbr";

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ShowSolutionOf72Moves(benchmark::State& state) {
    const auto speed = static_cast<ui::AnimationSpeed>(state.range(0));
    ui::TMainForm form;
    form.show();
    form.View1().AnimationItem(speed).trigger();
    form.OpenLabyrinthFile(Labyrinth);
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessSeconds();
        const double wallStart = WallSeconds();
        form.ShowSolution1Click();
        // The replay plays on the window's timer after the command returns.
        while (form.Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        cpu += ProcessSeconds() - cpuStart;
        wall += WallSeconds() - wallStart;
    }
    state.counters["cpu_share"] = cpu / wall;
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

BENCHMARK(ShowSolutionOf72Moves)
    ->ArgName("speed")  // 0 Slow, 1 Normal, 2 Fast, 3 Instant
    ->DenseRange(static_cast<int>(ui::AnimationSpeed::Slow), static_cast<int>(ui::AnimationSpeed::Instant))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
}  // namespace vg::bench
