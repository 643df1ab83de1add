// Edit-mode presses: toggle an inner wall, or apply the palette tool to a cell.
#include "editor/Editor.h"

#include "editor/HitTest.h"
#include "model/PieceScans.h"

namespace vg {

namespace {

class Edits {
public:
    Edits(Lattice& board, Dimensions dims, const RedrawEdit& redraw) : board_(board), dims_(dims), redraw_(redraw) {}

    void ToggleSlot(LatticePos slot) {
        std::int32_t& value = At(board_, slot);
        value = value == SlotOpen ? SlotWall : SlotOpen;
        redraw_(slot);
    }

    void SetCell(Cell cell, CellCode code) {
        At(board_, cell) = code;
        redraw_(cell);
    }

    void SetSlot(LatticePos slot, std::int32_t value) {
        At(board_, slot) = value;
        redraw_(slot);
    }

    // Every earlier piece of the kind leaves the interior, then the cell gets it, whatever it held.
    void PlacePiece(Cell cell, CellCode piece) {
        if (!IsInterior(dims_, cell)) return;
        for (int row = 1; row <= dims_.rowCount - 2; ++row) {
            for (int col = 1; col <= dims_.colCount - 2; ++col) {
                if (At(board_, Cell{row, col}) == piece) SetCell({row, col}, CellEmpty);
            }
        }
        SetCell(cell, piece);
    }

    // Every earlier exit goes and its boundary wall closes again; the new exit opens every wall of its cell.
    void PlaceExit(Cell cell) {
        if (!IsRingNonCorner(dims_, cell)) return;
        ForEachRimSlot(dims_, [this](const RimSlot& rim) {
            if (At(board_, rim.ring) != CellExit) return;
            SetCell(rim.ring, CellEmpty);
            SetSlot(rim.gap, SlotWall);
        });
        SetCell(cell, CellExit);
        for (const MoveCode code : WalkingMoves) {
            const LatticePos slot = DirectionOf(code).slot(cell);
            if (At(board_, slot) == SlotWall) SetSlot(slot, SlotOpen);
        }
    }

    // The emptying tool never touches the ring, so it cannot remove the exit.
    void EmptyCell(Cell cell) {
        if (IsInterior(dims_, cell)) SetCell(cell, CellEmpty);
    }

private:
    Lattice& board_;
    Dimensions dims_;
    const RedrawEdit& redraw_;
};

}  // namespace

void Editor::EditAtPoint(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw) const {
    const PressTarget target = HitTest(x, y);
    Edits edits(board, dims, redraw);
    if (target.slot && IsInnerSlot(dims, *target.slot)) return edits.ToggleSlot(*target.slot);
    switch (tool_) {
    case ToolHero: edits.PlacePiece(target.cell, CellHero); break;
    case ToolMonster: edits.PlacePiece(target.cell, CellMonster); break;
    case ToolExit: edits.PlaceExit(target.cell); break;
    case ToolNone: edits.EmptyCell(target.cell); break;
    }
}

std::optional<std::string> MissingPiece(const Lattice& board, Dimensions dims) {
    const auto absent = [&](CellCode code) { return !FindLast(board, dims, code, ScanArea::WholeGrid); };
    if (absent(CellHero)) return "Where is Vantor?";
    if (absent(CellExit)) return "Exit not found!!!";
    if (absent(CellMonster)) return "From who run away?";
    return std::nullopt;
}

}  // namespace vg
