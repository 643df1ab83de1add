// Redo, the hint and the escape from here: help for a player who is stuck, from wherever the game stands.
#include <string>

#include "model/PieceScans.h"
#include "session/Game.h"
#include "solver/EscapeFromHere.h"
#include "texts/EnglishText.h"

namespace vg {

namespace {

const std::string NoEscapeText = "No escape from here: take moves back";
const std::string CaughtHelpText = "Caught: Backspace takes the move back, Enter starts again";
const std::string EscapedHelpText = "Escaped: Enter starts again";
const std::string NoLabyrinthText = "No labyrinth to solve: open one with File › Open or Levels › Continue";

// The empty board of the start, or a file or a drawing without one of the three: nothing the player could solve,
// unlike a labyrinth with one piece too many, which the solver's own words describe.
bool LacksAPiece(const Lattice& board, Dimensions dims) {
    for (const CellCode piece : {CellHero, CellMonster, CellExit}) {
        if (!FindLast(board, dims, piece, ScanArea::WholeGrid)) return true;
    }
    return false;
}

}  // namespace

void Game::RedoMove() {
    if (play_.Mode() != ModePlay || play_.UndoneMoves().CountMoves() == 0) return;
    MoveList rest = play_.UndoneMoves();
    const MoveCode next = rest[rest.CountMoves() - 1];
    rest.RemoveLastMove();
    // A live step leaves nothing to redo; this one is the redo itself, so the rest stays.
    HeroStep(next, ReplayLive);
    play_.SetUndoneMoves(std::move(rest));
}

void Game::ShowHint() {
    const auto escape = EscapeOrWhyNot();
    if (!escape) return;
    const auto hero = FindLast(play_.Board(), play_.Dims(), CellHero, ScanArea::WholeGrid);
    // A pass marks the hero's own cell.
    window_.ShowHint(Neighbour(*hero, (*escape)[0]));
}

void Game::PlayEscapeFromHere() {
    const auto escape = EscapeOrWhyNot();
    if (!escape) return;
    for (int played = 0; played < escape->CountMoves() && play_.Mode() == ModePlay;) {
        const MoveCode code = (*escape)[played++];
        // The player's own moves, though drawn like a replay: the exit asks nothing.
        play_.RecordMove(code);
        HeroStep(code, ReplayAnimated);
        if (ReplayStopped(*escape, played)) return;
    }
}

// The moves of a shortest escape from the play board; otherwise the notice of what to do, and nullopt.
std::optional<MoveList> Game::EscapeOrWhyNot() {
    switch (play_.Mode()) {
    case ModeEdit: return std::nullopt;
    case ModeDeadEnd: window_.ShowNotice(CaughtHelpText); return std::nullopt;
    case ModeExit: window_.ShowNotice(EscapedHelpText); return std::nullopt;
    case ModePlay: break;
    }
    if (LacksAPiece(play_.StoredBoard(), play_.Dims())) {
        window_.ShowNotice(NoLabyrinthText);
        return std::nullopt;
    }
    EscapeFromHere escape = FindEscapeFromHere(play_.StoredBoard(), play_.Board(), play_.Dims());
    switch (escape.state) {
    case EscapeState::Escapable: return std::move(escape.path);
    case EscapeState::Trapped: window_.ShowNotice(NoEscapeText); break;
    case EscapeState::Refused: window_.ShowNotice(EnglishText(*escape.refusal)); break;
    case EscapeState::Escaped: window_.ShowNotice(EscapedHelpText); break;
    case EscapeState::Caught: window_.ShowNotice(CaughtHelpText); break;
    }
    return std::nullopt;
}

}  // namespace vg
