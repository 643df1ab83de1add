// The editor's undo and redo: each press or stroke that changed the board, kept as the writes it made, and each
// whole-board edit, kept as the board before and after.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "editor/BoardTransforms.h"
#include "editor/EditRedraw.h"
#include "model/Lattice.h"

namespace vg {

struct EditWrite {
    EditRedraw where;
    std::int32_t before;
    std::int32_t after;
};
using EditPress = std::vector<EditWrite>;

struct BoardChange {
    ShapedBoard before;
    ShapedBoard after;
};

// What an undo or a redo changed: nothing, the places it drew one by one, or the whole board and maybe its size,
// which is for the caller to draw.
enum class EditScope { None, Places, WholeBoard };

class EditHistory {
public:
    // Editing begins afresh: nothing to undo or redo.
    void Clear();
    // A press whose writes leave the board as it was is not kept (false); any other drops what could be redone.
    bool Push(EditPress press);
    // More writes of the step pushed last, which a stroke goes on making; undone and redone with it. False when
    // with them the step leaves the board as it was, and so is no step any more.
    bool Extend(const EditPress& more);
    // A whole-board edit as one step; it drops what could be redone.
    void Push(BoardChange change);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Each write is undone in reverse order, or redone in order, and drawn at once; a whole board is put back
    // with its size.
    EditScope Undo(Lattice& board, Dimensions& dims, const RedrawEdit& redraw);
    EditScope Redo(Lattice& board, Dimensions& dims, const RedrawEdit& redraw);

private:
    // A whole board is some 17 KB, held apart so that the presses around it stay small.
    using Step = std::variant<EditPress, std::unique_ptr<const BoardChange>>;

    void Add(Step step);

    std::vector<Step> steps_;
    std::size_t done_ = 0;  // steps applied; those after it can be redone
};

}  // namespace vg
