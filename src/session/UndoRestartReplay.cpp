// Positions are rebuilt from the stored board and a list of moves, never saved.
#include "model/PieceScans.h"
#include "session/Game.h"

namespace vg {

void Game::UndoLastMove() {
    const Dimensions dims = play_.Dims();
    const Pieces before = FindPieces(play_.Board(), dims, ScanArea::WholeGrid);

    play_.SetMode(ModePlay);
    play_.RestoreBoard();
    play_.TakeBackLastMove();
    // The history may run past the game's end after a replay; the rebuild stops there too.
    for (const MoveCode code : play_.History()) {
        if (play_.Mode() != ModePlay) break;
        HeroStep(code, ReplaySilent);
    }

    // Only the cells the pieces left or reached can look different now.
    RedrawPieceCells(before);
    RedrawPieceCells(FindPieces(play_.Board(), dims, ScanArea::WholeGrid));
    WriteMoveCount();
    window_.SetStatusPanel(PanelMode, std::string(ModeText(ModePlay)));
}

void Game::RedrawPieceCells(const Pieces& pieces) {
    if (pieces.hero) window_.RedrawCell(*pieces.hero);
    if (pieces.monster) window_.RedrawCell(*pieces.monster);
}

void Game::Restart() {
    play_.RestoreBoard();
    play_.TakeBackAllMoves();
    play_.SetMode(ModePlay);
    RedrawBoard();
}

void Game::ReplayMoves(const MoveList& moves) {
    play_.SetMode(ModePlay);
    play_.RestoreBoard();
    RedrawBoard();
    for (const MoveCode code : moves) {
        if (play_.Mode() != ModePlay) break;
        HeroStep(code, ReplayAnimated);
    }
}

}  // namespace vg
