// A generated labyrinth replaces the current one as a new, never stored labyrinth with its solution known; being
// in no file, it counts as unsaved.
#include <utility>

#include "session/Game.h"

namespace vg {

Outcome Game::OpenGeneratedLabyrinth(const Lattice& board, Dimensions dims, MoveList solution) {
    return Reported([&] {
        record_ = FileRecord{};
        record_.TakeOverSolution(std::move(solution));
        record_.SetHasSolution();
        play_.StartFrom(board, dims);
        BeginLabyrinth();
        record_.MarkUnsaved();
        EnableMenuItems(true, true);
        ShowBoard();
    });
}

}  // namespace vg
