// The settings file with 10,000 labyrinths remembered (the records a player leaves by playing each once, a game left
// in the 50 latest): what a move costs the game's bookkeeping, what one write costs (alone, and joined with what
// another game wrote meanwhile), and what a start costs. A move's own cost is what the player waits for; the writes
// come on their own once the game is quiet, at most one every SettingsStore::MaxWriteDelay however fast the moves.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "ScratchDir.h"
#include "journey/SettingsProgress.h"
#include "model/MoveList.h"
#include "settings/SettingsStore.h"

namespace vg::bench {
namespace {

constexpr int Labyrinths = 10000;

std::string Key(int labyrinth) {
    std::string key = std::to_string(labyrinth);
    return std::string(16 - key.size(), '0') + key;
}

LeftGame GameOf(int moves) {
    LeftGame game;
    for (int move = 0; move < moves; ++move) game.moves.AppendMove(*MoveFromLetter(move % 2 == 0 ? 'L' : 'R'));
    return game;
}

class Remembered {
public:
    Remembered() {
        const auto store = Open();
        ui::SettingsProgress progress(*store);
        for (int labyrinth = 0; labyrinth < Labyrinths; ++labyrinth) {
            progress.NoteEscape(Key(labyrinth), 20 + labyrinth % 40, EscapeHelp::None);
            progress.NoteHint(Key(labyrinth));
            progress.NoteLeft(Key(labyrinth), GameOf(30));
        }
    }
    std::unique_ptr<ui::SettingsStore> Open() const {
        return std::make_unique<ui::SettingsStore>(
            QString::fromStdString(folder_.File("vantor.conf")),
            [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    }

private:
    test::ScratchDir folder_;
};

const Remembered& Settings() {
    static const Remembered settings;
    return settings;
}

// A move as the journey notes it: the game left there, one move longer, then the events of the command handled.
void MoveAt10000(benchmark::State& state) {
    const auto store = Settings().Open();
    ui::SettingsProgress progress(*store);
    LeftGame game = GameOf(1);
    for (auto _ : state) {
        game.moves.AppendMove(*MoveFromLetter(game.moves.CountMoves() % 2 == 0 ? 'U' : 'D'));
        progress.NoteLeft(Key(Labyrinths / 2), game);
        QCoreApplication::processEvents();
    }
}

void WriteAt10000(benchmark::State& state) {
    const auto store = Settings().Open();
    ui::SettingsProgress progress(*store);
    int moves = 1;
    for (auto _ : state) {
        progress.NoteLeft(Key(Labyrinths / 2), GameOf(++moves % 100 + 1));
        store->Flush();
    }
}

void WriteAfterAnotherGameAt10000(benchmark::State& state) {
    const auto store = Settings().Open();
    const auto other = Settings().Open();
    ui::SettingsProgress progress(*store);
    ui::SettingsProgress otherProgress(*other);
    int moves = 1;
    for (auto _ : state) {
        state.PauseTiming();
        otherProgress.NoteLeft(Key(Labyrinths / 3), GameOf(++moves % 100 + 1));
        other->Flush();
        state.ResumeTiming();
        progress.NoteLeft(Key(Labyrinths / 2), GameOf(moves % 100 + 1));
        store->Flush();
    }
}

void StartAt10000(benchmark::State& state) {
    for (auto _ : state) {
        const auto store = Settings().Open();
        const ui::SettingsProgress progress(*store);
        benchmark::DoNotOptimize(progress.Of(Key(0)));
    }
}

BENCHMARK(MoveAt10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteAt10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteAfterAnotherGameAt10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StartAt10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vg::bench

// The store's timer needs an application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
