// Where a piece stands: every look-up scans the board, the last match in reading order winning.
#pragma once

#include <optional>

#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

// The turn engine and the monster scan the interior only; undo, the editor's checks and the solver
// scan the whole grid.
enum class ScanArea { Interior, WholeGrid };

std::optional<Cell> FindLast(const Lattice& lattice, Dimensions dims, CellCode code, ScanArea area);

// Both pieces in one pass, each found as FindLast would find it.
struct Pieces {
    std::optional<Cell> hero;
    std::optional<Cell> monster;
};
Pieces FindPieces(const Lattice& lattice, Dimensions dims, ScanArea area);

// The last interior cell holding the code that lies strictly between two cells in reading order.
std::optional<Cell> FindLastBetween(const Lattice& lattice, Dimensions dims, Cell after, Cell before, CellCode code);

}  // namespace vg
