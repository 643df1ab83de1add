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

// The slot a dragged pointer is over: the middle of an edge strip, away from the posts, so that a stroke
// along one wall line never catches the lines that cross it.
std::optional<LatticePos> StrokeSlotAt(int x, int y);

}  // namespace vg
