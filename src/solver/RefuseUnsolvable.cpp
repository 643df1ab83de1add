// The pieces a board must hold before the search may run on it.
#include <array>

#include "solver/Solver.h"

namespace vg {

namespace {

struct PieceCount {
    CellCode code;
    const char* name;
};

constexpr std::array<PieceCount, 3> RequiredPieces = {{
    {CellHero, "hero"},
    {CellMonster, "monster"},
    {CellExit, "exit"},
}};

}  // namespace

std::optional<std::string> RefuseUnsolvable(const Lattice& board, Dimensions dims) {
    for (const PieceCount& piece : RequiredPieces) {
        const int count = CountPieces(board, dims, piece.code);
        if (count != 1) {
            return "Cannot solve: the labyrinth must hold exactly one " + std::string(piece.name) + ", it holds " +
                   std::to_string(count) + ".";
        }
    }
    return std::nullopt;
}

}  // namespace vg
