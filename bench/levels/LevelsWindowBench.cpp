// The levels window shows a folder of 500 different 30 by 30 labyrinths: the time until it is shown (the goal: under
// 150 ms), and, as a counter, until the ratings worked out off the window's thread have all filled in.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <fstream>
#include <string>
#include <variant>

#include "ScratchDir.h"
#include "files/LabyrinthText.h"
#include "model/PieceScans.h"
#include "window/TMainForm.h"

namespace vg::bench {
namespace {

constexpr int FolderSize = 500;
const char* const Boards[] = {"crowded-30x30.lbr",    "deep-30x30.lbr",   "deepest-30x30.lbr", "open-30x30.lbr",
                              "serpentine-30x30.lbr", "shadow-30x30.lbr", "trapped-30x30.lbr"};

// The bench boards with the monster set on one empty cell after another: as many labyrinths, each its own content.
void WriteFolder(const test::ScratchDir& folder) {
    int written = 0;
    for (int cellIndex = 0; written < FolderSize; ++cellIndex) {
        for (const char* name : Boards) {
            if (written == FolderSize) break;
            auto parsed = ParseLabyrinth(test::ReadBytes(std::string(VG_BENCH_DATA) + "/" + name));
            LabyrinthFile& file = std::get<LabyrinthFile>(parsed);
            const int interior = (file.dims.rowCount - 2) * (file.dims.colCount - 2);
            const Cell cell{1 + cellIndex % interior / (file.dims.colCount - 2),
                            1 + cellIndex % interior % (file.dims.colCount - 2)};
            if (At(file.board, cell) == CellEmpty) {
                At(file.board, *FindLast(file.board, file.dims, CellMonster, ScanArea::Interior)) = CellEmpty;
                At(file.board, cell) = CellMonster;
            }
            const std::string number = std::to_string(1000 + written).substr(1);
            folder.Write(number + "-" + name, FormatLabyrinth(file.board, file.dims, nullptr));
            ++written;
        }
    }
}

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void ShowFolderOf500(benchmark::State& state) {
    const test::ScratchDir folder;
    WriteFolder(folder);
    double filled = 0;
    for (auto _ : state) {
        // A window of its own each time: nothing rated yet.
        ui::TMainForm form;
        ui::LevelsWindow& levels = form.JourneyState().Levels();
        const double start = Seconds();
        levels.ShowFolder(QString::fromStdString(folder.Path().string()), QString());
        state.SetIterationTime(Seconds() - start);
        while (levels.Ratings().Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        filled += Seconds() - start;
    }
    state.counters["all_rated_s"] = benchmark::Counter(filled, benchmark::Counter::kAvgIterations);
}

BENCHMARK(ShowFolderOf500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace vg::bench
