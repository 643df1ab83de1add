// Edit-mode presses: toggle an inner wall, or apply the palette tool to a cell; strokes, whole-board edits, undo.
#include "editor/Editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "editor/EditFeedback.h"
#include "editor/HitTest.h"
#include "model/Boards.h"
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

void ApplyTool(Edits& edits, const PressTarget& target, EditTool tool) {
    switch (tool) {
    case ToolHero: edits.PlacePiece(target.cell, CellHero); break;
    case ToolMonster: edits.PlacePiece(target.cell, CellMonster); break;
    case ToolExit: edits.PlaceExit(target.cell); break;
    case ToolNone: edits.EmptyCell(target.cell); break;
    }
}

}  // namespace

void Editor::EditAtPoint(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw) {
    EndStroke();
    Edits edits(board, dims, redraw);
    const PressTarget target = HitTest(x, y);
    if (target.slot && IsInnerSlot(dims, *target.slot)) {
        edits.ToggleSlot(*target.slot);
        stroke_ = Stroke{At(board, *target.slot), x, y};
    } else {
        ApplyTool(edits, target, tool_);
    }
    history_.Push(edits.TakeWrites());
}

bool Editor::DragTo(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw) {
    if (!stroke_) return false;
    Edits edits(board, dims, redraw);
    // Every pixel of the way from the last position, so that a fast drag misses no slot.
    const int dx = x - stroke_->x;
    const int dy = y - stroke_->y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int step = 1; step <= steps; ++step) {
        const int px = stroke_->x + static_cast<int>(std::lround(static_cast<double>(dx) * step / steps));
        const int py = stroke_->y + static_cast<int>(std::lround(static_cast<double>(dy) * step / steps));
        const auto slot = StrokeSlotAt(px, py);
        if (slot && IsInnerSlot(dims, *slot) && At(board, *slot) != stroke_->state) {
            edits.SetSlot(*slot, stroke_->state);
        }
    }
    stroke_->x = x;
    stroke_->y = y;
    EditPress writes = edits.TakeWrites();
    if (writes.empty()) return false;
    history_.Extend(writes);
    return true;
}

bool Editor::Transform(Lattice& board, Dimensions& dims, const BoardTransform& transform) {
    EndStroke();
    ShapedBoard after = transform(board, dims);
    if (after.dims == dims && SameUsedExtent(after.board, board, dims)) return false;
    BoardChange change{{board, dims}, std::move(after)};
    board = change.after.board;
    dims = change.after.dims;
    history_.Push(std::move(change));
    return true;
}

void Editor::BeginEditing() {
    EndStroke();
    history_.Clear();
    testing_ = false;
}

EditScope Editor::UndoEdit(Lattice& board, Dimensions& dims, const RedrawEdit& redraw) {
    EndStroke();
    return history_.Undo(board, dims, redraw);
}

EditScope Editor::RedoEdit(Lattice& board, Dimensions& dims, const RedrawEdit& redraw) {
    EndStroke();
    return history_.Redo(board, dims, redraw);
}

void Editor::StartTesting() {
    EndStroke();
    testing_ = true;
}

std::optional<Message> MissingPiece(const Lattice& board, Dimensions dims) {
    const auto absent = [&](CellCode code) { return !FindLast(board, dims, code, ScanArea::WholeGrid); };
    if (absent(CellHero)) return Say(MessageId::MissingHero);
    if (absent(CellExit)) return Say(MessageId::MissingExit);
    if (absent(CellMonster)) return Say(MessageId::MissingMonster);
    return std::nullopt;
}

Message Editor::Feedback(const Lattice& board, Dimensions dims) { return EditFeedback(board, dims, analysis_); }

bool Editor::Escapes(const Lattice& board, Dimensions dims) {
    return solver_.Solve(board, dims, SearchExtent::FirstEscape).escaped;
}

}  // namespace vg
