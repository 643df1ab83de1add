// A board's starting position as the searches read it: the pieces packed into one state, and the exit.
#pragma once

#include <cstdint>

#include "model/Geometry.h"
#include "model/PieceScans.h"
#include "solver/PackedState.h"

namespace vg {

struct StartPosition {
    std::uint32_t state;
    std::uint32_t exit;  // the exit cell's field
};

// The whole grid is scanned, the last match winning. Precondition: RefuseUnsolvable returned nullopt.
inline StartPosition FindStart(const Lattice& board, Dimensions dims) {
    const auto find = [&board, dims](CellCode code) { return *FindLast(board, dims, code, ScanArea::WholeGrid); };
    return {PackState(find(CellHero), find(CellMonster)), PackCell(find(CellExit))};
}

}  // namespace vg
