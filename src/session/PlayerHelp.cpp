// Redo, the hint and the escape from here: help for a player who is stuck, from wherever the game stands.
#include "model/PieceScans.h"
#include "session/Game.h"
#include "solver/EscapeFromHere.h"

namespace vg {

namespace {

Message CaughtHelp() { return Say(MessageId::CaughtHelp, {CommandName::UndoMove, CommandName::Restart}); }
Message EscapedHelp() { return Say(MessageId::EscapedHelp, {CommandName::Restart}); }

// The empty board of the start, or a file or a drawing without one of the three: nothing the player could solve,
// unlike a labyrinth with one piece too many, which the solver's own words describe.
bool LacksAPiece(const Lattice& board, Dimensions dims) {
    for (const CellCode piece : {CellHero, CellMonster, CellExit}) {
        if (!FindLast(board, dims, piece, ScanArea::WholeGrid)) return true;
    }
    return false;
}

}  // namespace

Outcome Game::RedoMove() {
    return Reported([this] {
        if (play_.Mode() != ModePlay || play_.UndoneMoves().CountMoves() == 0) return;
        MoveList rest = play_.UndoneMoves();
        const MoveCode next = rest[rest.CountMoves() - 1];
        rest.RemoveLastMove();
        // A live step leaves nothing to redo; this one is the redo itself, so the rest stays.
        Step(next, ReplayLive);
        play_.SetUndoneMoves(std::move(rest));
    });
}

Outcome Game::ShowHint() {
    return Reported([this] {
        const auto escape = EscapeOrWhyNot();
        if (!escape) return;
        const auto hero = FindLast(play_.Board(), play_.Dims(), CellHero, ScanArea::WholeGrid);
        // A pass marks the hero's own cell.
        Show(HintShown{Neighbour(*hero, (*escape)[0])});
    });
}

Outcome Game::PlayEscapeFromHere() {
    return Reported([this] {
        if (auto escape = EscapeOrWhyNot()) ReplayMoves(ReplayKind::EscapeFromHere, std::move(*escape));
    });
}

// The moves of a shortest escape from the play board; otherwise the notice of what to do, and nullopt.
std::optional<MoveList> Game::EscapeOrWhyNot() {
    switch (play_.Mode()) {
    case ModeEdit: return std::nullopt;
    case ModeDeadEnd: ShowNotice(CaughtHelp()); return std::nullopt;
    case ModeExit: ShowNotice(EscapedHelp()); return std::nullopt;
    case ModePlay: break;
    }
    if (LacksAPiece(play_.StoredBoard(), play_.Dims())) {
        ShowNotice(Say(MessageId::NoLabyrinthToSolve, {CommandName::OpenFile, CommandName::ContinueJourney}));
        return std::nullopt;
    }
    EscapeFromHere escape = FindEscapeFromHere(play_.StoredBoard(), play_.Board(), play_.Dims());
    switch (escape.state) {
    case EscapeState::Escapable: return std::move(escape.path);
    case EscapeState::Trapped: ShowNotice(Say(MessageId::NoEscapeFromHere)); break;
    case EscapeState::Refused: ShowNotice(*escape.refusal); break;
    case EscapeState::Escaped: ShowNotice(EscapedHelp()); break;
    case EscapeState::Caught: ShowNotice(CaughtHelp()); break;
    }
    return std::nullopt;
}

}  // namespace vg
