// The press's hit test: three-pixel edge strips for the slots, the vertical slot where two strips meet.
#include "editor/HitTest.h"

namespace vg {

namespace {

struct Offsets {
    int u;
    int v;
};

Offsets OffsetsIn(Cell cell, int x, int y) { return {x - 1 - CellPitch * cell.col, y - 1 - CellPitch * cell.row}; }

bool InMiddle(int offset) { return offset >= 3 && offset <= 16; }

}  // namespace

PressTarget HitTest(int x, int y) {
    const Cell cell = CellAtPixel(x, y);
    const auto [u, v] = OffsetsIn(cell, x, y);
    PressTarget target{cell, std::nullopt};
    if (u >= 2 && u <= 17) {
        if (v <= 2) target.slot = SlotAbove(cell);
        if (v >= 17) target.slot = SlotBelow(cell);
    }
    // Where a vertical and a horizontal strip overlap, the vertical slot wins.
    if (v >= 2 && v <= 17) {
        if (u <= 2) target.slot = SlotLeft(cell);
        if (u >= 17) target.slot = SlotRight(cell);
    }
    return target;
}

bool InCellMiddle(int x, int y) {
    const auto [u, v] = OffsetsIn(CellAtPixel(x, y), x, y);
    return InMiddle(u) && InMiddle(v);
}

}  // namespace vg
