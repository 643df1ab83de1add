#include "editor/HitTest.h"

namespace vg {

PressTarget HitTest(int x, int y) {
    const Cell cell = CellAtPixel(x, y);
    const int u = x - 1 - CellPitch * cell.col;
    const int v = y - 1 - CellPitch * cell.row;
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

std::optional<LatticePos> StrokeSlotAt(int x, int y) {
    const Cell cell = CellAtPixel(x, y);
    const int u = x - 1 - CellPitch * cell.col;
    const int v = y - 1 - CellPitch * cell.row;
    const auto middle = [](int offset) { return offset >= 3 && offset <= 16; };
    if (middle(u) && v <= 2) return SlotAbove(cell);
    if (middle(u) && v >= 17) return SlotBelow(cell);
    if (middle(v) && u <= 2) return SlotLeft(cell);
    if (middle(v) && u >= 17) return SlotRight(cell);
    return std::nullopt;
}

}  // namespace vg
