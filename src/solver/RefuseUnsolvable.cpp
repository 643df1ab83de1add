// The pieces a board must hold before the search may run on it.
#include <array>
#include <cstdint>

#include "solver/Solver.h"

namespace vg {

namespace {

struct PieceCount {
    CellCode code;
    MessageId refusal;
};

constexpr std::array<PieceCount, 3> RequiredPieces = {{
    {CellHero, MessageId::CannotSolveHeroes},
    {CellMonster, MessageId::CannotSolveMonsters},
    {CellExit, MessageId::CannotSolveExits},
}};

}  // namespace

std::optional<Message> RefuseUnsolvable(const Lattice& board, Dimensions dims) {
    for (const PieceCount& piece : RequiredPieces) {
        const int count = CountPieces(board, dims, piece.code);
        if (count != 1) return Say(piece.refusal, {std::int64_t{count}});
    }
    return std::nullopt;
}

}  // namespace vg
