// The position's changes: moves recorded and taken back, redo's list, commits and restores of the boards.
#include "play/PlayState.h"

namespace vg {

void PlayState::NewEmptyBoard(Dimensions dims) {
    boards_.dims = dims;
    BuildEmptyLabyrinth(boards_.play, dims);
    ClearMoves();
    CommitBoard();
}

void PlayState::StartFrom(const Lattice& board, Dimensions dims) {
    boards_.dims = dims;
    CopyUsedExtent(board, boards_.play, dims);
    ClearMoves();
    CommitBoard();
    mode_ = ModePlay;
}

void PlayState::CommitBoard() {
    boards_.CommitBoard();
    storedDims_ = boards_.dims;
}

// The committed size returns together with the cells, since an edit may have resized the play
// board.
void PlayState::RestoreBoard() {
    boards_.dims = storedDims_;
    boards_.RestoreBoard();
}

void PlayState::RecordMove(MoveCode code) {
    history_.AppendMove(code);
    undone_.ClearMoves();
}

void PlayState::TakeBackLastMove() {
    if (history_.CountMoves() == 0) return;
    // The move is copied before it is removed, and goes to the end of the list, where redo looks
    // first.
    undone_.AppendMove(history_[history_.CountMoves() - 1]);
    history_.RemoveLastMove();
}

// Taking back U, L, D leaves D, L, U, so the first move played is the next to redo.
void PlayState::TakeBackAllMoves() {
    while (history_.CountMoves() > 0) TakeBackLastMove();
}

// Replaces the redo list and fills it backwards, because its last entry is played first.
void PlayState::PutOff(const MoveList& moves) {
    undone_.ClearMoves();
    for (int index = moves.CountMoves() - 1; index >= 0; --index) undone_.AppendMove(moves[index]);
}

void PlayState::ClearMoves() {
    history_.ClearMoves();
    undone_.ClearMoves();
}

}  // namespace vg
