// Edit-mode presses: toggle an inner wall, or apply the palette tool to a cell.
#include "editor/HitTest.h"
#include "rules/Game.h"

namespace vg {

namespace {

// A slot between two interior cells; boundary walls and ring slots are never toggled.
bool IsInnerSlot(Dimensions dims, LatticePos slot) {
    return slot.row > 2 && slot.row < 2 * dims.rowCount - 2 && slot.col > 2 && slot.col < 2 * dims.colCount - 2;
}

}  // namespace

// An inner slot takes the press and ends it. Any other press, one on a boundary wall included,
// goes to the tool with the cell it lies in.
void Game::EditAtPoint(int x, int y) {
    const PressTarget target = HitTest(x, y);
    const Dimensions dims = boards_.dims;
    if (target.slot && IsInnerSlot(dims, *target.slot)) {
        std::int32_t& slot = At(boards_.play, *target.slot);
        slot = slot == SlotOpen ? SlotWall : SlotOpen;
        window_.RedrawWallSlot(*target.slot);
        return;
    }

    const Cell cell = target.cell;
    switch (editTool_) {
    case ToolHero: PlacePiece(cell, CellHero); break;
    case ToolMonster: PlacePiece(cell, CellMonster); break;
    case ToolExit: PlaceExit(cell); break;
    case ToolNone:
        if (IsInterior(dims, cell)) {
            At(boards_.play, cell) = CellEmpty;
            window_.RedrawCell(cell);
        }
        break;
    }
}

void Game::PlacePiece(Cell cell, CellCode piece) {
    const Dimensions dims = boards_.dims;
    if (!IsInterior(dims, cell)) return;
    for (int row = 1; row <= dims.rowCount - 2; ++row) {
        for (int col = 1; col <= dims.colCount - 2; ++col) {
            if (At(boards_.play, Cell{row, col}) != piece) continue;
            At(boards_.play, Cell{row, col}) = CellEmpty;
            window_.RedrawCell({row, col});
        }
    }
    // Written after the scan, which would otherwise clear the new piece along with the old ones.
    At(boards_.play, cell) = piece;
    window_.RedrawCell(cell);
}

void Game::PlaceExit(Cell cell) {
    const Dimensions dims = boards_.dims;
    if (!IsRingNonCorner(dims, cell)) return;
    Lattice& board = boards_.play;
    const auto closeOldExit = [&](Cell ring, LatticePos gap) {
        // Only a gap beside an exit is closed; the other boundary slots keep their values.
        if (At(board, ring) != CellExit) return;
        At(board, ring) = CellEmpty;
        window_.RedrawCell(ring);
        At(board, gap) = SlotWall;
        window_.RedrawWallSlot(gap);
    };
    for (int i = 1; i <= dims.rowCount - 2; ++i) {
        // The gap is the ring cell's inward side: for i = 3 it is {7, 2} on the left and, with 17
        // columns, {7, 32} on the right.
        closeOldExit({i, 0}, {2 * i + 1, 2});
        closeOldExit({i, dims.colCount - 1}, {2 * i + 1, 2 * dims.colCount - 2});
    }
    for (int j = 1; j <= dims.colCount - 2; ++j) {
        closeOldExit({0, j}, {2, 2 * j + 1});
        closeOldExit({dims.rowCount - 1, j}, {2 * dims.rowCount - 2, 2 * j + 1});
    }

    At(board, cell) = CellExit;
    window_.RedrawCell(cell);
    // Runs after the closing, so an exit placed again on its old cell gets its gap back open.
    // Slots not holding SlotWall are neither written nor redrawn.
    for (const LatticePos slot : {SlotAbove(cell), SlotBelow(cell), SlotLeft(cell), SlotRight(cell)}) {
        if (At(board, slot) != SlotWall) continue;
        At(board, slot) = SlotOpen;
        window_.RedrawWallSlot(slot);
    }
}

}  // namespace vg
