// The hero's step and the monster's reply, drawn from what the rules decide.
#include "session/Game.h"

namespace vg {

bool Game::HeroStep(int moveCode, ReplayMode replay) {
    const Turn turn = DecideTurn(play_.Board(), play_.Dims(), moveCode);
    if (turn.outcome == TurnOutcome::Blocked) return false;
    if (replay == ReplayLive) play_.RecordMove(static_cast<MoveCode>(moveCode));
    if (turn.hero) MovePiece(turn.hero->from, turn.hero->to, replay);
    WriteMoveCount();
    if (turn.outcome == TurnOutcome::Escaped) {
        ReachExit(replay == ReplayLive ? 0 : 1);
    } else {
        MonsterReply(turn, replay);
    }
    return true;
}

void Game::MonsterReply(const Turn& turn, ReplayMode replay) {
    ForEachMonsterMove(turn, [this, replay](PieceMove move) { MovePiece(move.from, move.to, replay); });
    if (turn.outcome == TurnOutcome::Caught) MarkDeadEnd();
}

void Game::MarkDeadEnd() {
    play_.SetMode(ModeDeadEnd);
    window_.SetStatusPanel(PanelMode, std::string(CaughtText));
}

void Game::MovePiece(Cell from, Cell to, ReplayMode replay) {
    Lattice& board = play_.MutableBoard();
    const std::int32_t piece = At(board, from);
    if (piece != CellHero && piece != CellMonster) {
        window_.ShowMessage("ou nou!");
        return;
    }
    const bool drawn = replay != ReplaySilent;
    At(board, from) = CellEmpty;
    if (drawn) {
        window_.RedrawCell(from);
        window_.SlideSprite(from, to, piece == CellHero ? Sprite::Hero : Sprite::Monster);
    }
    At(board, to) = piece;
    if (drawn) window_.RedrawCell(to);
}

}  // namespace vg
