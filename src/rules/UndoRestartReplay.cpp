// Positions are rebuilt from the stored board and a list of moves, never saved.
#include "rules/Game.h"

namespace vg {

void Game::UndoLastMove() {
    const Dimensions dims = boards_.dims;
    const Pieces before = FindPieces(boards_.play, dims, ScanArea::WholeGrid);

    mode_ = ModePlay;
    boards_.RestoreBoard();
    history_.RemoveLastMove();
    // The history may run past the game's end after a replay; the rebuild stops there too.
    for (const MoveCode code : history_) {
        if (mode_ != ModePlay) break;
        HeroStep(code, ReplaySilent);
    }

    // Only the cells the pieces left or reached can look different now.
    RedrawPieceCells(before);
    RedrawPieceCells(FindPieces(boards_.play, dims, ScanArea::WholeGrid));
    WriteMoveCount();
    window_.SetStatusPanel(PanelMode, "Play");
}

void Game::RedrawPieceCells(const Pieces& pieces) {
    if (pieces.hero) window_.RedrawCell(*pieces.hero);
    if (pieces.monster) window_.RedrawCell(*pieces.monster);
}

void Game::Restart() {
    boards_.RestoreBoard();
    history_.ClearMoves();
    mode_ = ModePlay;
    RedrawBoard();
}

void Game::ReplayMoves(const MoveList& moves) {
    mode_ = ModePlay;
    boards_.RestoreBoard();
    RedrawBoard();
    for (const MoveCode code : moves) {
        if (mode_ != ModePlay) break;
        HeroStep(code, ReplayAnimated);
    }
}

}  // namespace vg
