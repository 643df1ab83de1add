// Edit-mode presses: toggle an inner wall, or apply the palette tool to a cell.
#include "editor/Editor.h"

#include <utility>

#include "editor/EditFeedback.h"
#include "editor/HitTest.h"
#include "model/PieceScans.h"

namespace vg {

namespace {

class Edits {
public:
    Edits(Lattice& board, Dimensions dims, const RedrawEdit& redraw) : board_(board), dims_(dims), redraw_(redraw) {}

    EditPress TakeWrites() { return std::move(writes_); }

    void ToggleSlot(LatticePos slot) { Write(slot, At(board_, slot) == SlotOpen ? SlotWall : SlotOpen); }
    void SetCell(Cell cell, CellCode code) { Write(cell, code); }
    void SetSlot(LatticePos slot, std::int32_t value) { Write(slot, value); }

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
    void Write(const EditRedraw& where, std::int32_t value) {
        std::int32_t& target = At(board_, where);
        if (target != value) writes_.push_back({where, target, value});
        target = value;
        redraw_(where);
    }

    Lattice& board_;
    Dimensions dims_;
    const RedrawEdit& redraw_;
    EditPress writes_;
};

void ApplyPress(Edits& edits, const PressTarget& target, Dimensions dims, EditTool tool) {
    if (target.slot && IsInnerSlot(dims, *target.slot)) return edits.ToggleSlot(*target.slot);
    switch (tool) {
    case ToolHero: edits.PlacePiece(target.cell, CellHero); break;
    case ToolMonster: edits.PlacePiece(target.cell, CellMonster); break;
    case ToolExit: edits.PlaceExit(target.cell); break;
    case ToolNone: edits.EmptyCell(target.cell); break;
    }
}

}  // namespace

void Editor::EditAtPoint(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw) {
    Edits edits(board, dims, redraw);
    ApplyPress(edits, HitTest(x, y), dims, tool_);
    history_.Push(edits.TakeWrites());
}

std::optional<std::string> MissingPiece(const Lattice& board, Dimensions dims) {
    const auto absent = [&](CellCode code) { return !FindLast(board, dims, code, ScanArea::WholeGrid); };
    if (absent(CellHero)) return "Where is Vantor?";
    if (absent(CellExit)) return "Exit not found!!!";
    if (absent(CellMonster)) return "From who run away?";
    return std::nullopt;
}

std::string Editor::Feedback(const Lattice& board, Dimensions dims) { return EditFeedback(board, dims, workspace_); }

bool Editor::Escapes(const Lattice& board, Dimensions dims) { return workspace_.Solve(board, dims).escaped; }

}  // namespace vg
