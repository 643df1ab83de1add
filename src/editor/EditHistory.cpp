#include "editor/EditHistory.h"

#include <algorithm>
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
        if (std::any_of(press.begin(), first, samePlace(*first))) continue;
        const auto last = std::find_if(press.rbegin(), press.rend(), samePlace(*first));
        if (last->after != first->before) return true;
    }
    return false;
}

}  // namespace

void EditHistory::Clear() {
    presses_.clear();
    done_ = 0;
}

void EditHistory::Push(EditPress press) {
    if (!ChangesAnything(press)) return;
    presses_.resize(done_);
    presses_.push_back(std::move(press));
    done_ = presses_.size();
}

bool EditHistory::Undo(Lattice& board, const RedrawEdit& redraw) {
    if (!CanUndo()) return false;
    const EditPress& press = presses_[--done_];
    for (auto write = press.rbegin(); write != press.rend(); ++write) {
        At(board, write->where) = write->before;
        redraw(write->where);
    }
    return true;
}

bool EditHistory::Redo(Lattice& board, const RedrawEdit& redraw) {
    if (!CanRedo()) return false;
    for (const EditWrite& write : presses_[done_++]) {
        At(board, write.where) = write.after;
        redraw(write.where);
    }
    return true;
}

}  // namespace vg
