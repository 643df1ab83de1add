// The game's editor part: the palette tool and the edits a press makes on the play board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/EditHistory.h"
#include "editor/EditRedraw.h"
#include "model/Geometry.h"
#include "model/Lattice.h"
#include "solver/Solver.h"

namespace vg {

enum EditTool : std::int32_t { ToolNone = 0, ToolHero = 1, ToolMonster = 2, ToolExit = 3 };

class Editor {
public:
    EditTool Tool() const { return tool_; }
    // Only the palette chooses a tool; nothing sets it back for the rest of the run.
    void SelectTool(EditTool tool) { tool_ = tool; }

    // A press at a client pixel: toggles the inner wall slot whose edge strip it hit, or else applies
    // the tool to the cell under it. Each write is drawn at once, so every redraw sees the board as
    // it stands after that write. A press that changed the board can be undone.
    void EditAtPoint(Lattice& board, Dimensions dims, int x, int y, const RedrawEdit& redraw);

    // Undo and redo reach back to the board as it was when editing began.
    void BeginEditing() { history_.Clear(); }
    bool UndoEdit(Lattice& board, const RedrawEdit& redraw) { return history_.Undo(board, redraw); }
    bool RedoEdit(Lattice& board, const RedrawEdit& redraw) { return history_.Redo(board, redraw); }

    // The verdict shown while editing, and whether the board has an escape, as OK asks; both searches keep
    // their memory from one edit to the next.
    std::string Feedback(const Lattice& board, Dimensions dims);
    bool Escapes(const Lattice& board, Dimensions dims);

private:
    EditTool tool_ = ToolNone;
    EditHistory history_;
    SolverWorkspace workspace_;
};

// What OK finds missing, first the hero, then the exit, then the monster (whole-grid scan); nullopt
// when all three are there.
std::optional<std::string> MissingPiece(const Lattice& board, Dimensions dims);

}  // namespace vg
