// Copies and comparisons of boards over their used extent, and the empty labyrinth.
#include "model/Boards.h"

#include <algorithm>

namespace vg {

void CopyUsedExtent(const Lattice& from, Lattice& to, Dimensions dims) {
    const int width = 2 * dims.colCount + 1;
    for (int row = 0; row <= 2 * dims.rowCount; ++row) {
        std::copy_n(from[row].begin(), width, to[row].begin());
    }
}

// Leftovers beyond the used extent never count as a difference, matching what CopyUsedExtent
// leaves alone. Inside it posts and ring positions count as much as cells and walls.
bool SameUsedExtent(const Lattice& a, const Lattice& b, Dimensions dims) {
    const int width = 2 * dims.colCount + 1;
    for (int row = 0; row <= 2 * dims.rowCount; ++row) {
        if (!std::equal(a[row].begin(), a[row].begin() + width, b[row].begin())) return false;
    }
    return true;
}

void BuildEmptyLabyrinth(Lattice& lattice, Dimensions dims) {
    for (auto& row : lattice) row.fill(0);
    // Every rim slot is closed, 20 of them for 7 by 7, so no exit gap is open afterwards.
    ForEachRimSlot(dims, [&lattice](const RimSlot& rim) { At(lattice, rim.gap) = SlotWall; });
}

}  // namespace vg
