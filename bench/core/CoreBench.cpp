// Core time of what a player does most: one step with the monster's answer, an undo at the end of a
// long game, and reading a labyrinth file, each well under a millisecond; and the longest game a start takes up.
#include <benchmark/benchmark.h>

#include "BenchLabyrinths.h"
#include "HeadlessGame.h"

namespace vg::bench {
namespace {

MoveCode Sideways(int moveIndex) { return moveIndex % 2 == 0 ? MoveRight : MoveLeft; }

// The pieces stand in the top rows, so that the scans for them, which run from the bottom, cross the
// whole board.
void BM_HeroStepWithMonsterReply(benchmark::State& state) {
    HeadlessGame headless("shadow-30x30.lbr");
    Game& game = headless.game;
    game.HeroStep(MoveRight);
    if (At(game.Play().Board(), Cell{2, 11}) != CellMonster) state.SkipWithError("the monster did not answer");
    game.Restart();
    int moves = 0;
    for (auto _ : state) {
        game.HeroStep(Sideways(moves++));
        if (moves == 1 << 16) {  // keep the history from growing without bound
            state.PauseTiming();
            game.Restart();
            moves = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_HeroStepWithMonsterReply);

// The longest game left in mid-play that a start takes up, sideways steps on the board whose scans cross it all:
// the start waits this long at most (the aim: under 50 ms).
void BM_ResumeTheLongestGameTakenUp(benchmark::State& state) {
    HeadlessGame headless("shadow-30x30.lbr");
    Game& game = headless.game;
    MoveList moves;
    for (int move = 0; move < Game::MaxResumedMoves; ++move) moves.AppendMove(Sideways(move));
    for (auto _ : state) benchmark::DoNotOptimize(game.ResumeMoves(moves));
    if (game.Play().History().CountMoves() != Game::MaxResumedMoves) state.SkipWithError("the game ended early");
}
BENCHMARK(BM_ResumeTheLongestGameTakenUp)->Unit(benchmark::kMillisecond);

// Undo plays the other 999 moves again from the start, each with the monster's answer.
void BM_UndoAtTheEndOfAThousandMoves(benchmark::State& state) {
    constexpr int HistoryLength = 1000;
    HeadlessGame headless("shadow-30x30.lbr");
    Game& game = headless.game;
    for (int move = 0; move < HistoryLength; ++move) game.HeroStep(Sideways(move));
    if (game.Play().History().CountMoves() != HistoryLength) state.SkipWithError("the game ended early");
    for (auto _ : state) {
        game.UndoLastMove();
        state.PauseTiming();
        game.HeroStep(Sideways(HistoryLength - 1));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoAtTheEndOfAThousandMoves)->Unit(benchmark::kMicrosecond);

// The Open command's work after the dialog: read, parse, commit and start play.
void BM_ReadLabyrinthFile30x30(benchmark::State& state) {
    HeadlessGame headless("open-30x30.lbr");
    const std::string fileName = BenchFile("open-30x30.lbr");
    for (auto _ : state) benchmark::DoNotOptimize(headless.game.LoadLabyrinth(fileName));
}
BENCHMARK(BM_ReadLabyrinthFile30x30)->Unit(benchmark::kMicrosecond);

// The same file's text parsed in memory, without the file system.
void BM_ParseLabyrinthText30x30(benchmark::State& state) {
    const auto text = ReadWholeFile(BenchFile("open-30x30.lbr"));
    for (auto _ : state) benchmark::DoNotOptimize(ParseLabyrinth(text.value_or("")));
}
BENCHMARK(BM_ParseLabyrinthText30x30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg::bench
