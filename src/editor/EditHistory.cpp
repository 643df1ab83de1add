// Undo and redo of edits: a press, a stroke or a whole-board edit is one step of writes, taken back whole.
#include "editor/EditHistory.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace vg {

namespace {

// A press may write one place twice (a piece placed where it stood): it changed the board only if some
// place ends other than it began.
bool ChangesAnything(const EditPress& press) {
    const auto samePlace = [](const EditWrite& write) {
        return [&write](const EditWrite& other) { return other.where == write.where; };
    };
    for (auto first = press.begin(); first != press.end(); ++first) {
        // A place is judged once, at its first write; later writes to it are skipped.
        if (std::any_of(press.begin(), first, samePlace(*first))) continue;
        // Searching from the back finds the last write to the place, at worst the first one
        // itself, so there is always a match. Writes 0 to 1 and then 1 to 0 compare 0 with 0: no
        // change.
        const auto last = std::find_if(press.rbegin(), press.rend(), samePlace(*first));
        if (last->after != first->before) return true;
    }
    return false;
}

EditScope PutBoard(const ShapedBoard& shaped, Lattice& board, Dimensions& dims) {
    board = shaped.board;
    dims = shaped.dims;
    return EditScope::WholeBoard;
}

}  // namespace

void EditHistory::Clear() {
    steps_.clear();
    done_ = 0;
}

bool EditHistory::Push(EditPress press) {
    // Returns before Add, so a press that changed nothing leaves the redo steps in place.
    if (!ChangesAnything(press)) return false;
    Add(std::move(press));
    return true;
}

bool EditHistory::Extend(const EditPress& more) {
    // The caller must ensure that the newest step is a press and still applied, since the new
    // writes are joined to that step.
    assert(CanUndo() && !CanRedo() && std::holds_alternative<EditPress>(steps_.back()));
    EditPress& press = std::get<EditPress>(steps_.back());
    press.insert(press.end(), more.begin(), more.end());
    if (ChangesAnything(press)) return true;
    // The joined writes cancel out, for example when a stroke restores the place it first changed,
    // so the whole step goes.
    steps_.pop_back();
    done_ = steps_.size();
    return false;
}

void EditHistory::Push(BoardChange change) { Add(std::make_unique<const BoardChange>(std::move(change))); }

void EditHistory::Add(Step step) {
    // Cuts off the undone steps: with three steps and one applied, one is left, and the new step
    // becomes the second.
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

EditScope EditHistory::Undo(Lattice& board, Dimensions& dims, const RedrawEdit& redraw) {
    if (!CanUndo()) return EditScope::None;
    // The step stays in the list and only the count drops, which is what lets Redo find it again.
    const Step& step = steps_[--done_];
    if (const auto* change = std::get_if<std::unique_ptr<const BoardChange>>(&step)) {
        return PutBoard((*change)->before, board, dims);
    }
    const EditPress& press = std::get<EditPress>(step);
    // Order matters when a place was written twice: for 0 to 1, then 1 to 2, going backwards ends
    // at 0, while going forwards would end at 1.
    for (auto write = press.rbegin(); write != press.rend(); ++write) {
        At(board, write->where) = write->before;
        redraw(write->where);
    }
    return EditScope::Places;
}

EditScope EditHistory::Redo(Lattice& board, Dimensions& dims, const RedrawEdit& redraw) {
    if (!CanRedo()) return EditScope::None;
    // The count of applied steps is also the index of the first undone one, so it is read before
    // it grows.
    const Step& step = steps_[done_++];
    if (const auto* change = std::get_if<std::unique_ptr<const BoardChange>>(&step)) {
        return PutBoard((*change)->after, board, dims);
    }
    for (const EditWrite& write : std::get<EditPress>(step)) {
        At(board, write.where) = write.after;
        redraw(write.where);
    }
    return EditScope::Places;
}

}  // namespace vg
