// Positions are rebuilt from the stored board and a list of moves, never saved; a replay plays one move a command.
#include "model/PieceScans.h"
#include "session/Game.h"

namespace vg {

// In Edit mode the moves' commands have no moves to act on, and the board in play is the one being edited.
Outcome Game::UndoLastMove() {
    return Reported([this] {
        if (play_.Mode() == ModeEdit) return;
        const Dimensions dims = play_.Dims();
        const Pieces before = FindPieces(play_.Board(), dims, ScanArea::WholeGrid);

        play_.SetMode(ModePlay);
        play_.RestoreBoard();
        play_.TakeBackLastMove();
        // The history may run past the game's end after a replay; the rebuild stops there too.
        for (const MoveCode code : play_.History()) {
            if (play_.Mode() != ModePlay) break;
            Step(code, ReplaySilent);
        }

        // Only the cells the pieces left or reached can look different now.
        RedrawPieceCells(before);
        RedrawPieceCells(FindPieces(play_.Board(), dims, ScanArea::WholeGrid));
        WriteMoveCount();
        ShowPanel(StatusPanel::Mode, Say(MessageId::ModePlay));
        wayOut_.AfterChange(play_.StoredBoard(), play_.Board(), dims);
    });
}

void Game::RedrawPieceCells(const Pieces& pieces) {
    if (pieces.hero) RedrawCell(*pieces.hero);
    if (pieces.monster) RedrawCell(*pieces.monster);
}

// While editing with steps to undo or redo, a restart plays the edited board from its start as Test does, so that
// the way back keeps them; with none, nothing is lost by playing the stored board.
Outcome Game::Restart() {
    return Reported([this] {
        if (play_.Mode() == ModeEdit && (editor_.CanUndo() || editor_.CanRedo())) return TestLabyrinth(), void();
        play_.RestoreBoard();
        play_.TakeBackAllMoves();
        play_.SetMode(ModePlay);
        ShowBoard();
        wayOut_.AfterChange(play_.StoredBoard(), play_.Board(), play_.Dims());
    });
}

Outcome Game::ResumeMoves(const MoveList& moves) {
    return Reported([&] {
        play_.SetMode(ModePlay);
        play_.RestoreBoard();
        play_.ClearMoves();
        if (moves.CountMoves() > MaxResumedMoves) return ShowBoard();
        for (const MoveCode code : moves) {
            if (play_.Mode() != ModePlay) break;
            if (Step(code, ReplaySilent) != TurnOutcome::Blocked) play_.RecordMove(code);
        }
        ShowBoard();
        wayOut_.AfterChange(play_.StoredBoard(), play_.Board(), play_.Dims());
    });
}

Outcome Game::ShowSolution1Click() {
    return Reported([this] {
        if (play_.Mode() != ModeEdit) ReplayMoves(ReplayKind::Solution, record_.Solution());
    });
}

void Game::ReplayMoves(ReplayKind kind, MoveList moves) {
    if (kind == ReplayKind::Solution) {
        play_.SetMode(ModePlay);
        play_.RestoreBoard();
        ShowBoard();
        Show(ReplayProgress{0});
    }
    replay_ = Replay{kind, std::move(moves)};
    if (replay_->moves.CountMoves() == 0) replay_.reset();
}

Outcome Game::ReplayNextMove() {
    return Reported([this] {
        if (!replay_) return;
        Replay& replay = *replay_;
        const MoveCode code = replay.moves[replay.played++];
        if (replay.kind == ReplayKind::EscapeFromHere) {
            // The player's own moves, though drawn like a replay: the exit asks nothing.
            play_.RecordMove(code);
            Step(code, ReplayAnimated);
        } else {
            if (Step(code, ReplayAnimated) != TurnOutcome::Blocked) replay.made.AppendMove(code);
            Show(ReplayProgress{replay.made.CountMoves()});
        }
        // Nothing is left to play once the game has ended or the last move is made.
        if (play_.Mode() != ModePlay || replay.played == replay.moves.CountMoves()) EndReplay();
    });
}

Outcome Game::StopReplay() {
    return Reported([this] {
        if (!replay_) return;
        Replay& replay = *replay_;
        MoveList rest;
        for (int index = replay.played; index < replay.moves.CountMoves(); ++index)
            rest.AppendMove(replay.moves[index]);
        play_.PutOff(rest);
        if (replay.kind == ReplayKind::Solution) {
            // The position shown is the player's now, as if these moves had been made by hand.
            play_.MutableHistory() = std::move(replay.made);
            WriteMoveCount();
        }
        EndReplay();
    });
}

void Game::EndReplay() { replay_.reset(); }

}  // namespace vg
