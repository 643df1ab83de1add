// The editor's undo and redo: each press that changed the board, kept as the writes it made.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/EditRedraw.h"
#include "model/Lattice.h"

namespace vg {

struct EditWrite {
    EditRedraw where;
    std::int32_t before;
    std::int32_t after;
};
using EditPress = std::vector<EditWrite>;

class EditHistory {
public:
    // Editing begins afresh: nothing to undo or redo.
    void Clear();
    // A press whose writes leave the board as it was is not kept; any other drops what could be redone.
    void Push(EditPress press);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < presses_.size(); }
    // Each write is undone in reverse order, or redone in order, and drawn at once; false when there
    // was nothing to undo or redo.
    bool Undo(Lattice& board, const RedrawEdit& redraw);
    bool Redo(Lattice& board, const RedrawEdit& redraw);

private:
    std::vector<EditPress> presses_;
    std::size_t done_ = 0;  // presses applied; those after it can be redone
};

}  // namespace vg
