// The main of the benchmarks that run the real window, on Qt's offscreen platform unless another is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ScratchDir.h"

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
