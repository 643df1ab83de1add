// The game's editor part: the palette tool, the edits a press, a stroke, a piece dragged, a key at the cell cursor or
// a whole-board edit makes on the play board, their undo and redo, whether the labyrinth is out being tested, and
// whether its escape is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/PuzzleAnalysis.h"
#include "editor/BoardTransforms.h"
#include "editor/EditHistory.h"
#include "editor/EditRedraw.h"
#include "editor/StrokePath.h"
#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"
#include "solver/Solver.h"

namespace vg {

enum EditTool : std::int32_t { ToolNone = 0, ToolHero = 1, ToolMonster = 2, ToolExit = 3 };

using BoardTransform = std::function<ShapedBoard(const Lattice& board, Dimensions dims)>;

class Editor {
public:
    EditTool Tool() const { return tool_; }
    // Only the palette chooses a tool; nothing sets it back for the rest of the run.
    void SelectTool(EditTool tool) { tool_ = tool; }

    // A press at a client pixel (20 to a cell, whatever the zoom): toggles the inner wall slot whose edge strip it
    // hit, or applies the tool to the cell when it lies in the cell's middle. Any other press, on the rim or at a
    // post, is aimed at a wall and only begins a stroke. Each write is drawn at once, so every redraw sees the
    // board as it stands after that write. A press that changed the board can be undone.
    // Until the next press or any other edit, the pointer dragged on from the press draws along one wall line:
    // the row or column line nearest the press, whichever way the first 6 px of the drag go, and, once the
    // pointer strays more than half a cell from it, the line it turned to. Each inner slot of the line it passes
    // takes the state the pressed wall took. A pressed wall that is not the first of the stroke's first line (one
    // across it, or behind a press at a post) is put back; a stroke without a pressed wall toggles the first one it
    // reaches and gives the rest that state. The whole stroke is one step of undo. The rim never changes by a
    // stroke, nor does any cell.
    void EditAtPoint(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw);
    // True when the stroke changed the board.
    // A press in the middle of a cell that held the hero, the monster or the exit picks that piece up: dragged
    // into another cell, the press's own edit is put back and the piece moves there instead (the exit to the ring
    // cell nearest the pointer, never a corner), onto empty cells only; press and move are one step of undo.
    bool DragTo(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw);
    void EndStroke() {
        stroke_.reset();
        pieceDrag_.reset();
    }

    // The keyboard's cell cursor. It stands on an interior cell: until a key moves it or edits at it, on the
    // hero's cell or else the first interior cell, and always within the interior of the board's present size.
    Cell Cursor(const Lattice& board, Dimensions dims) const;
    // One cell in a walking direction, never out of the interior; the cells it leaves and enters are drawn again.
    void MoveCursor(const Lattice& board, Dimensions dims, MoveCode direction, const RedrawEdit& redraw);
    // The wall on one side of the cursor's cell toggled as a press on it would: an inner wall only, the rim never.
    void ToggleWallAtCursor(Lattice& board, Dimensions dims, MoveCode side, const RedrawEdit& redraw);
    // The tool applied as a press in the middle of the cursor's cell would apply it, but for the exit, which goes
    // to the ring cell nearest the cursor, straight up, down, left or right, in that order on a tie.
    void ApplyToolAtCursor(Lattice& board, Dimensions dims, EditTool tool, const RedrawEdit& redraw);

    // A whole-board edit as one step of undo, the board's size included; false when it changed nothing. Until the
    // board is other than the edit left it, the verdict first names what `edit` did to the puzzle (BoardChangeNote).
    bool Transform(Lattice& board, Dimensions& dims, const BoardTransform& transform, MessageId edit);

    // Undo and redo reach back to the board as it was when editing began, its size included.
    void BeginEditing();
    EditScope UndoEdit(Lattice& board, Dimensions& dims, const RedrawEdit& redraw);
    EditScope RedoEdit(Lattice& board, Dimensions& dims, const RedrawEdit& redraw);
    // Whether an undo or a redo would bring anything back.
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    // A test plays the committed board while the editing waits, its undo and redo kept for the way back.
    void StartTesting();
    void BackToEditing() { testing_ = false; }
    bool Testing() const { return testing_; }

    // The verdict shown while editing, and whether the board has an escape, as OK asks; both searches keep
    // their memory from one edit to the next.
    Message Feedback(const Lattice& board, Dimensions dims);
    bool Escapes(const Lattice& board, Dimensions dims);
    // The first shortest escape as the verdict's analysis finds it; nullopt when the pieces are not one each or
    // the board has no escape.
    std::optional<MoveList> ShortestEscape(const Lattice& board, Dimensions dims);
    // Whether the escape's path stands over the board: from Show the Escape until the next edit.
    void SetEscapeShown(bool shown) { escapeShown_ = shown; }
    bool EscapeShown() const { return escapeShown_; }

private:
    struct Stroke {
        StrokePath path;
        std::optional<LatticePos> pressedSlot;  // the wall the press toggled, until the stroke sets off
        std::optional<std::int32_t> state;      // what the stroke gives the slots it passes, once it knows
        bool recorded;                          // whether the history's last step holds its writes
    };

    struct PieceDrag {
        Cell at;
        std::int32_t piece;
        EditPress press;  // what the press wrote, put back once the piece moves
        bool recorded;    // whether the history's last step holds the press's writes
    };

    // The stroke's writes as the step its press began, or as a step of their own when the press wrote nothing.
    void RecordStroke(EditPress writes);
    bool DragPiece(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw);
    // Takes the cursor where it is shown, so that an edit at it keeps it there when the hero moves.
    Cell SettleCursor(const Lattice& board, Dimensions dims);

    struct ChangeNote {
        ShapedBoard after;
        std::vector<Message> parts;
    };

    EditTool tool_ = ToolNone;
    std::optional<ChangeNote> changeNote_;
    EditHistory history_;
    std::optional<Stroke> stroke_;
    std::optional<PieceDrag> pieceDrag_;
    std::optional<Cell> cursor_;
    bool testing_ = false;
    bool escapeShown_ = false;
    AnalysisWorkspace analysis_;
    SolverWorkspace solver_;
};

// What OK finds missing, first the hero, then the exit, then the monster (whole-grid scan); nullopt
// when all three are there.
std::optional<Message> MissingPiece(const Lattice& board, Dimensions dims);

}  // namespace vg
