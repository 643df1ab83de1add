#include "play/PlayState.h"

namespace vg {

void PlayState::NewEmptyBoard(Dimensions dims) {
    boards_.dims = dims;
    BuildEmptyLabyrinth(boards_.play, dims);
    history_.ClearMoves();
    boards_.CommitBoard();
}

void PlayState::StartFrom(const Lattice& board, Dimensions dims) {
    boards_.dims = dims;
    CopyUsedExtent(board, boards_.play, dims);
    history_.ClearMoves();
    boards_.CommitBoard();
    mode_ = ModePlay;
}

}  // namespace vg
