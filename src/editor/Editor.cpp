// Edit-mode presses: toggle an inner wall, or apply the palette tool to a cell; strokes and pieces dragged, the keys
// at the cell cursor, whole-board edits, undo.
#include "editor/Editor.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <utility>

#include "editor/BoardChangeNote.h"
#include "editor/EditFeedback.h"
#include "editor/HitTest.h"
#include "model/Boards.h"
#include "model/PieceScans.h"

namespace vg {

namespace {

// Turns presses, drags and cursor keys into writes on the board and hands them to the history as
// steps of undo. Edits makes the writes of one call: Write notes the old value, stores the new one
// and redraws, and TakeWrites passes the collected list on. Between calls the Editor keeps at most
// one of a stroke and a dragged piece, begun by EditAtPoint and carried on by DragTo; other edits
// end it first. Whole-board edits bypass Edits and record the board before and after.
class Edits {
public:
    Edits(Lattice& board, Dimensions dims, const RedrawEdit& redraw) : board_(board), dims_(dims), redraw_(redraw) {}

    // Moves the list out, so it is called once, after the last edit of a call.
    EditPress TakeWrites() { return std::move(writes_); }

    void ToggleSlot(LatticePos slot) { Write(slot, At(board_, slot) == SlotOpen ? SlotWall : SlotOpen); }
    void SetCell(Cell cell, CellCode code) { Write(cell, code); }
    void SetSlot(LatticePos slot, std::int32_t value) { Write(slot, value); }
    void Put(const EditRedraw& where, std::int32_t value) { Write(where, value); }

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
        // Old exits must go before the new one is written, or this scan would find the new exit
        // too, empty its cell and close its gap.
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
        // The old value is noted before it is overwritten, for undo to put back. Writing the value
        // already there adds nothing to the list, yet the place is still redrawn.
        if (target != value) writes_.push_back({where, target, value});
        target = value;
        redraw_(where);
    }

    Lattice& board_;
    Dimensions dims_;
    // Held by reference, so an Edits must not outlive the call that was given the redraw.
    const RedrawEdit& redraw_;
    EditPress writes_;
};

// The cell needs no check here: each method of Edits ignores a cell outside its own range, the
// interior for pieces and emptying, the ring without its corners for the exit.
void ApplyTool(Edits& edits, Cell cell, EditTool tool) {
    switch (tool) {
    case ToolHero: edits.PlacePiece(cell, CellHero); break;
    case ToolMonster: edits.PlacePiece(cell, CellMonster); break;
    case ToolExit: edits.PlaceExit(cell); break;
    case ToolNone: edits.EmptyCell(cell); break;
    }
}

// Needs at least one interior row and column: with rowCount 2 the bounds would be 1 and 0, and
// std::clamp is undefined when the lower bound exceeds the upper.
Cell ClampToInterior(Cell cell, Dimensions dims) {
    return {std::clamp(cell.row, 1, dims.rowCount - 2), std::clamp(cell.col, 1, dims.colCount - 2)};
}

Cell ClampToBoard(Cell cell, Dimensions dims) {
    return {std::clamp(cell.row, 0, dims.rowCount - 1), std::clamp(cell.col, 0, dims.colCount - 1)};
}

constexpr bool IsPiece(std::int32_t code) { return code == CellHero || code == CellMonster || code == CellExit; }

// The ring cell straight up, down, left or right of an interior cell, whichever is nearest, the first on a tie.
Cell NearestRingCell(Cell cell, Dimensions dims) {
    // On a 12 by 17 board, cell {3, 5} lies 3 from the top, 8 from the bottom, 5 from the left and
    // 11 from the right, so the exit goes to {0, 5}.
    const std::array<Cell, 4> ends{
        {{0, cell.col}, {dims.rowCount - 1, cell.col}, {cell.row, 0}, {cell.row, dims.colCount - 1}}};
    const auto distance = [cell](Cell ring) { return std::abs(ring.row - cell.row) + std::abs(ring.col - cell.col); };
    return *std::min_element(ends.begin(), ends.end(),
                             [&distance](Cell a, Cell b) { return distance(a) < distance(b); });
}

// A ring cell pointed at is itself, but for a corner; from any other cell the exit goes to the nearest ring cell.
Cell RingCellNear(Cell cell, Dimensions dims) {
    if (IsRingNonCorner(dims, cell)) return cell;
    // Corner {0, 0} is first clamped to {1, 1}; up and left are then both 1 away, and up comes
    // first, giving {0, 1}.
    return NearestRingCell(ClampToInterior(cell, dims), dims);
}

}  // namespace

void Editor::EditAtPoint(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw) {
    EndStroke();
    Edits edits(board, dims, redraw);
    const PressTarget target = HitTest(x, y);
    if (target.slot && IsInnerSlot(dims, *target.slot)) {
        edits.ToggleSlot(*target.slot);
        // The state is read after the toggle, so the slots passed later take the wall's new value.
        stroke_ = Stroke{StrokePath(x, y), target.slot, At(board, *target.slot), true};
    } else if (InCellMiddle(x, y)) {
        // Read before the tool runs, since the tool may empty or overwrite the piece being picked
        // up.
        const std::int32_t held = At(board, target.cell);
        ApplyTool(edits, target.cell, tool_);
        if (IsPiece(held)) {
            EditPress press = edits.TakeWrites();
            // The press is kept as well as pushed, because DragPiece needs its old values to put
            // it back.
            const bool recorded = history_.Push(press);
            pieceDrag_ = PieceDrag{target.cell, held, std::move(press), recorded};
            return;
        }
    } else {
        // Nothing is written yet, so the stroke's first write will push a step of its own.
        stroke_ = Stroke{StrokePath(x, y), std::nullopt, std::nullopt, false};
    }
    history_.Push(edits.TakeWrites());
}

bool Editor::DragTo(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw) {
    if (pieceDrag_) return DragPiece(board, dims, x, y, redraw);
    if (!stroke_) return false;
    Edits edits(board, dims, redraw);
    const StrokePath::Advance advance = stroke_->path.MoveTo(x, y);
    // A press near a post may have toggled a wall across the stroke's first line, or one behind its way along it.
    if (advance.setOff && stroke_->pressedSlot) {
        if (advance.passed.empty() || advance.passed.front() != *stroke_->pressedSlot) {
            edits.ToggleSlot(*stroke_->pressedSlot);
            stroke_->state.reset();
        }
        stroke_->pressedSlot.reset();
    }
    for (const LatticePos slot : advance.passed) {
        // The path lists slots off the board too, so this test must come before any read of the
        // lattice.
        if (!IsInnerSlot(dims, slot)) continue;
        if (!stroke_->state) {
            edits.ToggleSlot(slot);
            stroke_->state = At(board, slot);
        } else if (At(board, slot) != *stroke_->state) {
            edits.SetSlot(slot, *stroke_->state);
        }
    }
    EditPress writes = edits.TakeWrites();
    if (writes.empty()) return false;
    RecordStroke(std::move(writes));
    return true;
}

bool Editor::DragPiece(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw) {
    const Cell pointed = ClampToBoard(CellAtPixel(x, y), dims);
    const Cell to = pieceDrag_->piece == CellExit ? RingCellNear(pointed, dims) : ClampToInterior(pointed, dims);
    // A refused cell leaves the piece at its last place with the drag still on, so a later move to
    // an empty cell carries on.
    if (to == pieceDrag_->at || At(board, to) != CellEmpty) return false;
    Edits edits(board, dims, redraw);
    // The press's own edit goes first, so that the piece picked up is the one that stood there.
    for (auto write = pieceDrag_->press.rbegin(); write != pieceDrag_->press.rend(); ++write) {
        edits.Put(write->where, write->before);
    }
    // Later moves start from a board without the press's edit, so it must not be put back again.
    pieceDrag_->press.clear();
    if (pieceDrag_->piece == CellExit) {
        edits.PlaceExit(to);
    } else {
        edits.PlacePiece(to, static_cast<CellCode>(pieceDrag_->piece));
    }
    pieceDrag_->at = to;
    EditPress writes = edits.TakeWrites();
    if (pieceDrag_->recorded) {
        pieceDrag_->recorded = history_.Extend(writes);
    } else {
        pieceDrag_->recorded = history_.Push(std::move(writes));
    }
    return true;
}

// DragTo sends only writes that are not empty, so a pushed step is marked as recorded without
// looking at Push's result.
void Editor::RecordStroke(EditPress writes) {
    if (stroke_->recorded) {
        stroke_->recorded = history_.Extend(writes);
    } else {
        history_.Push(std::move(writes));
        stroke_->recorded = true;
    }
}

Cell Editor::Cursor(const Lattice& board, Dimensions dims) const {
    const Cell start = cursor_ ? *cursor_ : FindLast(board, dims, CellHero, ScanArea::Interior).value_or(Cell{1, 1});
    // A remembered cursor may come from a larger board: {9, 9} on dims 8 by 8 is taken as {6, 6}.
    return ClampToInterior(start, dims);
}

Cell Editor::SettleCursor(const Lattice& board, Dimensions dims) {
    cursor_ = Cursor(board, dims);
    return *cursor_;
}

void Editor::MoveCursor(const Lattice& board, Dimensions dims, MoveCode direction, const RedrawEdit& redraw) {
    // Settled even when the move is then stopped at the rim, so from the first key on the cursor
    // no longer follows the hero.
    const Cell from = SettleCursor(board, dims);
    cursor_ = ClampToInterior(Neighbour(from, direction), dims);
    if (*cursor_ == from) return;
    redraw(from);
    redraw(*cursor_);
}

void Editor::ToggleWallAtCursor(Lattice& board, Dimensions dims, MoveCode side, const RedrawEdit& redraw) {
    assert(side != MovePass);
    EndStroke();
    Edits edits(board, dims, redraw);
    const LatticePos slot = DirectionOf(side).slot(SettleCursor(board, dims));
    if (IsInnerSlot(dims, slot)) edits.ToggleSlot(slot);
    history_.Push(edits.TakeWrites());
}

void Editor::ApplyToolAtCursor(Lattice& board, Dimensions dims, EditTool tool, const RedrawEdit& redraw) {
    EndStroke();
    Edits edits(board, dims, redraw);
    const Cell cursor = SettleCursor(board, dims);
    // PlaceExit ignores cells off the ring, and the cursor is always inside it, so the exit needs
    // a ring cell chosen for it.
    ApplyTool(edits, tool == ToolExit ? NearestRingCell(cursor, dims) : cursor, tool);
    history_.Push(edits.TakeWrites());
}

bool Editor::Transform(Lattice& board, Dimensions& dims, const BoardTransform& transform, MessageId edit) {
    EndStroke();
    ShapedBoard after = transform(board, dims);
    // The sizes are compared first, as SameUsedExtent takes one dims for both boards.
    if (after.dims == dims && SameUsedExtent(after.board, board, dims)) return false;
    BoardChange change{{board, dims}, std::move(after)};
    changeNote_ = ChangeNote{change.after, BoardChangeNote(edit, change.before, change.after, analysis_)};
    board = change.after.board;
    dims = change.after.dims;
    // Moved into the history last, because the note and both assignments read from it.
    history_.Push(std::move(change));
    return true;
}

// Drops what belongs to the earlier editing; the chosen tool and the escape's display stay as they
// are.
void Editor::BeginEditing() {
    EndStroke();
    history_.Clear();
    cursor_.reset();
    changeNote_.reset();
    testing_ = false;
}

EditScope Editor::UndoEdit(Lattice& board, Dimensions& dims, const RedrawEdit& redraw) {
    // A stroke left alive would go on extending the history's last step, which after an undo is no
    // longer the one it began.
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

Message Editor::Feedback(const Lattice& board, Dimensions dims) {
    Message verdict = EditFeedback(board, dims, analysis_);
    // The note is matched by the board's content and not dropped by later edits, so undoing back
    // to that board shows it again.
    if (changeNote_ && changeNote_->after.dims == dims && SameUsedExtent(changeNote_->after.board, board, dims)) {
        verdict.parts.insert(verdict.parts.begin(), changeNote_->parts.begin(), changeNote_->parts.end());
    }
    return verdict;
}

bool Editor::Escapes(const Lattice& board, Dimensions dims) {
    return solver_.Solve(board, dims, SearchExtent::FirstEscape).escaped;
}

std::optional<MoveList> Editor::ShortestEscape(const Lattice& board, Dimensions dims) {
    if (RefuseUnsolvable(board, dims)) return std::nullopt;
    PuzzleAnalysis analysis = analysis_.Analyse(board, dims);
    if (!analysis.figures.escape) return std::nullopt;
    // The analysis is local, so its path can be given away; the move is spelled out because return
    // does not move a member by itself.
    return std::move(analysis.figures.path);
}

}  // namespace vg
