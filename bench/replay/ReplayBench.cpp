// Show Solution of a 72-move escape on a 30 by 30 labyrinth, in the real window on the offscreen platform: the
// wall time of the replay and the share of one core that the process spends on it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <ctime>
#include <string>

#include "ScratchDir.h"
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
    ui::TMainForm form;
    form.show();
    form.OpenLabyrinthFile(Labyrinth);
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessSeconds();
        const double wallStart = WallSeconds();
        form.ShowSolution1Click();
        cpu += ProcessSeconds() - cpuStart;
        wall += WallSeconds() - wallStart;
    }
    state.counters["cpu_share"] = cpu / wall;
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

BENCHMARK(ShowSolutionOf72Moves)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace vg::bench

// The window needs an application object; what it remembers goes to a folder of this run.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const vg::test::ScratchDir settings;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.Path().string()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
