/*
 * Copies, resets and searches lattices in which cell (i, j) lies at (2i+1, 2j+1), with wall slots
 * and posts between the cells.
 */
#include "model/Board.h"

#include <algorithm>

namespace vg {

void CopyUsedExtent(const Lattice& from, Lattice& to, Dimensions dims) {
    // Seven columns use positions 0 to 14, the slots on both outer sides included.
    const int width = 2 * dims.colCount + 1;
    for (int row = 0; row <= 2 * dims.rowCount; ++row) {
        std::copy_n(from[row].begin(), width, to[row].begin());
    }
}

void BuildEmptyLabyrinth(Lattice& lattice, Dimensions dims) {
    for (auto& row : lattice) row.fill(0);
    // For 7 by 7 this closes rows 2 and 12 at the odd columns 3 to 11; posts stay 0.
    for (int j = 1; j <= dims.colCount - 2; ++j) {
        lattice[2][2 * j + 1] = SlotWall;
        lattice[2 * dims.rowCount - 2][2 * j + 1] = SlotWall;
    }
    for (int i = 1; i <= dims.rowCount - 2; ++i) {
        lattice[2 * i + 1][2] = SlotWall;
        lattice[2 * i + 1][2 * dims.colCount - 2] = SlotWall;
    }
}

std::optional<Cell> FindLast(const Lattice& lattice, Dimensions dims, CellCode code, ScanArea area) {
    // Scanning backwards and stopping at the first match finds the last match of a forward scan.
    const int margin = area == ScanArea::Interior ? 1 : 0;
    for (int row = dims.rowCount - 1 - margin; row >= margin; --row) {
        for (int col = dims.colCount - 1 - margin; col >= margin; --col) {
            if (At(lattice, Cell{row, col}) == code) return Cell{row, col};
        }
    }
    return std::nullopt;
}

}  // namespace vg
