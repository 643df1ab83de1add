// The hero's step and the monster's reply, reported as the steps the rules decide.
#include "session/Game.h"

#include "solver/Solver.h"

namespace vg {

// Plays one move as a whole turn: Step gets the turn from DecideTurn, moves the hero, then either
// reaches the exit or lets the monster reply. The ReplayMode sets the side effects: a live step is
// recorded and may prompt or warn, an animated one is shown, a silent one reports no piece steps
// or count. The play mode changes in all three, which stops the rebuild loops at the game's end.
Outcome Game::HeroStep(MoveCode move) {
    return Reported([this, move] { Step(move, ReplayLive); });
}

bool Game::NeedsLostPositions() const {
    return play_.Mode() != ModeEdit && wayOut_.Needs(play_.StoredBoard(), play_.Dims()) &&
           !RefuseUnsolvable(play_.StoredBoard(), play_.Dims());
}

Outcome Game::MovePiece(Cell from, Cell to) {
    return Reported([this, from, to] { MovePiece(from, to, ReplayLive); });
}

TurnOutcome Game::Step(MoveCode move, ReplayMode replay) {
    const Turn turn = DecideTurn(play_.Board(), play_.Dims(), move);
    if (replay != ReplaySilent) outcome_.turn = turn.outcome;
    if (turn.outcome == TurnOutcome::Blocked) return turn.outcome;
    // Recorded before ReachExit, whose offer counts the history: an escape on move 12 must count
    // 12.
    if (replay == ReplayLive) play_.RecordMove(move);
    if (turn.hero) MovePiece(turn.hero->from, turn.hero->to, replay);
    if (replay != ReplaySilent) WriteMoveCount();
    if (turn.outcome == TurnOutcome::Escaped) {
        ReachExit(replay);
    } else {
        MonsterReply(turn, replay);
    }
    if (replay == ReplayLive && turn.outcome == TurnOutcome::Moved) {
        // Checked after the monster's reply, so the position judged is the one the player faces
        // next.
        if (auto warning = wayOut_.AfterMove(play_.StoredBoard(), play_.Board(), play_.Dims())) ShowNotice(*warning);
    }
    return turn.outcome;
}

void Game::MonsterReply(const Turn& turn, ReplayMode replay) {
    ForEachMonsterMove(turn, [this, replay](PieceMove move) { MovePiece(move.from, move.to, replay); });
    if (turn.outcome == TurnOutcome::Caught) MarkDeadEnd();
}

void Game::MarkDeadEnd() {
    play_.SetMode(ModeDeadEnd);
    ShowPanel(StatusPanel::Mode, Say(MessageId::CaughtMode));
}

void Game::MovePiece(Cell from, Cell to, ReplayMode replay) {
    Lattice& board = play_.MutableBoard();
    const std::int32_t piece = At(board, from);
    if (piece != CellHero && piece != CellMonster) return ShowMessage(Say(MessageId::NotAPiece));
    // Cleared before the target is written, so a piece moved onto its own cell survives.
    At(board, from) = CellEmpty;
    At(board, to) = piece;
    if (replay != ReplaySilent) Show(PieceStep{piece == CellHero ? Piece::Hero : Piece::Monster, from, to});
}

}  // namespace vg
