// Which cell, and which wall slot if any, a press at a client pixel aims at.
#pragma once

#include <optional>

#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

struct PressTarget {
    Cell cell;
    std::optional<LatticePos> slot;  // the slot whose three-pixel edge strip was hit
};

// Division truncates toward zero, so the pixel line at 0 belongs to the first cell.
constexpr Cell CellAtPixel(int x, int y) { return {(y - 1) / CellPitch, (x - 1) / CellPitch}; }

PressTarget HitTest(int x, int y);

// The 14 by 14 square in the middle of a cell, clear of its edge strips and its corners: the only presses a
// piece tool acts on. Any other press lies within 2.5 px of a wall line and 7 px or more from the cell's centre.
bool InCellMiddle(int x, int y);

}  // namespace vg
