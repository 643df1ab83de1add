// The game's position part: the play board and the stored board, the mode, the move history and the
// moves taken back that redo can play again.
#pragma once

#include <utility>

#include "model/Boards.h"
#include "model/MoveList.h"
#include "rules/GameMode.h"

namespace vg {

class PlayState {
public:
    const Lattice& Board() const { return boards_.play; }
    const Lattice& StoredBoard() const { return boards_.stored; }
    // The play board's size; while an edit has resized it, the stored board keeps its own until the commit.
    Dimensions Dims() const { return boards_.dims; }
    GameMode Mode() const { return mode_; }
    // The player's own moves since the last restart.
    const MoveList& History() const { return history_; }
    // Moves taken back by undo or restart, the next one to redo last.
    const MoveList& UndoneMoves() const { return undone_; }

    // Moves and edits write the play board, and edits may resize it; the stored board changes only by a
    // commit, which gives it the play board's size, and a restore brings both back.
    Lattice& MutableBoard() { return boards_.play; }
    void ResizePlayBoard(Dimensions dims) { boards_.dims = dims; }
    void SetMode(GameMode mode) { mode_ = mode; }
    void CommitBoard();
    void RestoreBoard();
    // Whether edits have made the play board other than the last committed one.
    bool BoardEdited() const { return boards_.dims != storedDims_ || boards_.PlayDiffersFromStored(); }
    MoveList& MutableHistory() { return history_; }

    // A live move joins the history and leaves nothing to redo.
    void RecordMove(MoveCode code);
    // The history's last move, when there is one, becomes the next to redo.
    void TakeBackLastMove();
    // Restart: every move becomes redoable, so that redo walks them again from the start.
    void TakeBackAllMoves();
    void SetUndoneMoves(MoveList moves) { undone_ = std::move(moves); }
    // Moves not yet played, in the order they would be played, become what redo plays next, one by one.
    void PutOff(const MoveList& moves);
    // Neither a history nor anything to redo.
    void ClearMoves();

    // An empty labyrinth of the given size, committed, with no moves made; the mode is left alone.
    void NewEmptyBoard(Dimensions dims);
    // A board read from a file becomes the starting position, in play with no moves made.
    void StartFrom(const Lattice& board, Dimensions dims);

private:
    Boards boards_;
    Dimensions storedDims_;
    GameMode mode_ = ModePlay;
    MoveList history_;
    MoveList undone_;
};

}  // namespace vg
