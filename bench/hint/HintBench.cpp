// The escape from here, as a hint asks for it, on every bench board from the start and from a
// quarter, half and three quarters of the way through a game; it has to fit in one frame (5 ms).
//
// The game is the shortest escape where there is one. On the boards without an escape it is a walk
// that keeps the hero in play: each move the first, in the solver's order, that neither turns straight
// back nor ends in a catch. A search from a position reached in play meets only states that a search
// from the start meets too, so the start is each board's dearest hint.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "HeadlessGame.h"
#include "solver/EscapeFromHere.h"
#include "solver/Solver.h"

namespace vg::bench {
namespace {

constexpr std::array<const char*, 6> Boards = {"open-30x30.lbr",  "serpentine-30x30.lbr", "shadow-30x30.lbr",
                                               "small-10x10.lbr", "deep-30x30.lbr",       "deepest-30x30.lbr"};
constexpr int WalkLimit = 2000;

std::optional<MoveCode> Reverse(MoveCode code) {
    switch (code) {
    case MoveLeft: return MoveRight;
    case MoveRight: return MoveLeft;
    case MoveUp: return MoveDown;
    case MoveDown: return MoveUp;
    default: return std::nullopt;
    }
}

// One step of the walk, taken live; false when every move is refused or ends in a catch.
bool StepWithoutACatch(Game& game, std::optional<MoveCode> last) {
    for (const MoveCode code : {MoveLeft, MoveRight, MoveUp, MoveDown, MovePass}) {
        if (last && Reverse(*last) == code) continue;
        const int before = game.Play().History().CountMoves();
        game.HeroStep(code);
        if (game.Play().History().CountMoves() == before) continue;
        if (game.Play().Mode() == ModePlay) return true;
        game.UndoLastMove();
    }
    return false;
}

MoveList WalkInPlay(const std::string& name) {
    HeadlessGame headless(name);
    Game& game = headless.game;
    std::optional<MoveCode> last;
    while (game.Play().History().CountMoves() < WalkLimit && StepWithoutACatch(game, last)) {
        last = game.Play().History()[game.Play().History().CountMoves() - 1];
    }
    return game.Play().History();
}

// The game of the board, as the header says.
struct BenchGame {
    MoveList moves;
    bool escapes = false;
};

BenchGame GameOf(const std::string& name) {
    const LabyrinthFile file = ReadBenchLabyrinth(name);
    SolverOutcome outcome = SolveBoard(file.board, file.dims);
    if (outcome.escaped) return {std::move(outcome.path), true};
    return {WalkInPlay(name), false};
}

void BM_EscapeFromHere(benchmark::State& state, const char* name, int quarters) {
    const BenchGame benchGame = GameOf(name);
    const MoveList& moves = benchGame.moves;
    const int played = moves.CountMoves() * quarters / 4;
    HeadlessGame headless(name);
    Game& game = headless.game;
    for (int index = 0; index < played; ++index) game.HeroStep(moves[index]);
    if (game.Play().Mode() != ModePlay || game.Play().History().CountMoves() != played) {
        state.SkipWithError("the game did not reach the position");
        return;
    }
    EscapeFromHere escape;
    for (auto _ : state) {
        escape = FindEscapeFromHere(game.Play().StoredBoard(), game.Play().Board(), game.Play().Dims());
        benchmark::DoNotOptimize(escape);
    }
    // Partway through a shortest escape, the rest of it is a shortest escape from there; a walk
    // without an escape leaves none.
    const int left = escape.Length().value_or(-1);
    if (left != (benchGame.escapes ? moves.CountMoves() - played : -1)) {
        state.SkipWithError("the escape from here is not the rest of the game's");
    }
    state.counters["played"] = played;
    state.counters["left"] = left;
}

const bool Registered = [] {
    for (const char* name : Boards) {
        for (int quarters = 0; quarters < 4; ++quarters) {
            const std::string label = std::string("BM_EscapeFromHere/") + name + "/" + std::to_string(quarters) + "q";
            benchmark::RegisterBenchmark(label.c_str(), BM_EscapeFromHere, name, quarters)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace vg::bench
