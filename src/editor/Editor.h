// The game's editor part: the palette tool, the edits a press, a stroke or a whole-board edit makes on the play
// board, their undo and redo, and whether the labyrinth is out being tested.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analysis/PuzzleAnalysis.h"
#include "editor/BoardTransforms.h"
#include "editor/EditHistory.h"
#include "editor/EditRedraw.h"
#include "model/Geometry.h"
#include "model/Lattice.h"
#include "solver/Solver.h"

namespace vg {

enum EditTool : std::int32_t { ToolNone = 0, ToolHero = 1, ToolMonster = 2, ToolExit = 3 };

using BoardTransform = std::function<ShapedBoard(const Lattice& board, Dimensions dims)>;

class Editor {
public:
    EditTool Tool() const { return tool_; }
    // Only the palette chooses a tool; nothing sets it back for the rest of the run.
    void SelectTool(EditTool tool) { tool_ = tool; }

    // A press at a client pixel: toggles the inner wall slot whose edge strip it hit, or else applies
    // the tool to the cell under it. Each write is drawn at once, so every redraw sees the board as
    // it stands after that write. A press that changed the board can be undone.
    // A press that toggled a wall begins a stroke: until the next press or any other edit, the pointer
    // dragged to another pixel gives every inner slot it crosses the state that wall took, and the
    // whole stroke is one step of undo. The rim never changes by a stroke, nor does any cell.
    void EditAtPoint(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw);
    // True when the stroke changed the board.
    bool DragTo(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw);
    void EndStroke() { stroke_.reset(); }

    // A whole-board edit as one step of undo, the board's size included; false when it changed nothing.
    bool Transform(Lattice& board, Dimensions& dims, const BoardTransform& transform);

    // Undo and redo reach back to the board as it was when editing began, its size included.
    void BeginEditing();
    EditScope UndoEdit(Lattice& board, Dimensions& dims, const RedrawEdit& redraw);
    EditScope RedoEdit(Lattice& board, Dimensions& dims, const RedrawEdit& redraw);

    // A test plays the committed board while the editing waits, its undo and redo kept for the way back.
    void StartTesting();
    void BackToEditing() { testing_ = false; }
    bool Testing() const { return testing_; }

    // The verdict shown while editing, and whether the board has an escape, as OK asks; both searches keep
    // their memory from one edit to the next.
    Message Feedback(const Lattice& board, Dimensions dims);
    bool Escapes(const Lattice& board, Dimensions dims);

private:
    // The state a stroke gives the slots it crosses, and where the pointer was last.
    struct Stroke {
        std::int32_t state;
        int x;
        int y;
    };

    EditTool tool_ = ToolNone;
    EditHistory history_;
    std::optional<Stroke> stroke_;
    bool testing_ = false;
    AnalysisWorkspace analysis_;
    SolverWorkspace solver_;
};

// What OK finds missing, first the hero, then the exit, then the monster (whole-grid scan); nullopt
// when all three are there.
std::optional<Message> MissingPiece(const Lattice& board, Dimensions dims);

}  // namespace vg
