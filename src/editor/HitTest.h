// Which cell, and which wall slot if any, a press at a client pixel aims at.
#pragma once

#include <optional>

#include "model/Lattice.h"

namespace vg {

inline constexpr int CellPixels = 20;

struct PressTarget {
    Cell cell;
    std::optional<LatticePos> slot;  // the slot whose three-pixel edge strip was hit
};

// Cell (i, j) covers client pixels 20j+1 to 20j+20; division truncates toward zero, so the
// pixel line at 0 belongs to the first cell.
inline Cell CellAtPixel(int x, int y) { return {(y - 1) / CellPixels, (x - 1) / CellPixels}; }

PressTarget HitTest(int x, int y);

}  // namespace vg
