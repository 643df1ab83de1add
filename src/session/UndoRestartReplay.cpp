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

int Game::ResumeMoves(const MoveList& moves) {
    play_.SetMode(ModePlay);
    play_.RestoreBoard();
    play_.ClearMoves();
    for (const MoveCode code : moves) {
        if (play_.Mode() != ModePlay) break;
        if (HeroStep(code, ReplaySilent)) play_.RecordMove(code);
    }
    RedrawBoard();
    return play_.History().CountMoves();
}

void Game::ReplayMoves(const MoveList& moves) {
    play_.SetMode(ModePlay);
    play_.RestoreBoard();
    RedrawBoard();
    MoveList made;
    window_.ShowReplayProgress(0);
    for (int played = 0; played < moves.CountMoves() && play_.Mode() == ModePlay;) {
        const MoveCode code = moves[played++];
        if (HeroStep(code, ReplayAnimated)) made.AppendMove(code);
        window_.ShowReplayProgress(made.CountMoves());
        if (!ReplayStopped(moves, played)) continue;
        // The position shown is the player's now, as if these moves had been made by hand.
        play_.MutableHistory() = std::move(made);
        WriteMoveCount();
        return;
    }
}

bool Game::ReplayStopped(const MoveList& moves, int played) {
    // Nothing is left to put off once the game has ended or the last move is made.
    if (play_.Mode() != ModePlay || played == moves.CountMoves() || !window_.ReplayStopRequested()) return false;
    MoveList rest;
    for (int index = played; index < moves.CountMoves(); ++index) rest.AppendMove(moves[index]);
    play_.PutOff(rest);
    return true;
}

}  // namespace vg
