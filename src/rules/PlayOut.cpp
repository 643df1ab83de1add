// A list of moves played out by the rules alone, as the check, the fuzzer and the tests replay them.
#include "rules/PlayOut.h"

#include "model/PieceScans.h"

namespace vg {

namespace {

// The piece is read before its cell is cleared, since the emptied cell could no longer tell what
// moved.
void MoveOnBoard(Lattice& board, PieceMove move) {
    const std::int32_t piece = At(board, move.from);
    At(board, move.from) = CellEmpty;
    At(board, move.to) = piece;
}

// Blocked and Moved both leave the game in play, so a refused step does not end a list.
GameMode ModeAfter(TurnOutcome outcome) {
    switch (outcome) {
    case TurnOutcome::Escaped: return ModeExit;
    case TurnOutcome::Caught: return ModeDeadEnd;
    default: return ModePlay;
    }
}

}  // namespace

void ApplyTurn(Lattice& board, const Turn& turn) {
    if (turn.hero) MoveOnBoard(board, *turn.hero);
    // The hero goes first so that a catching monster is written over him; in the other order he
    // would replace the monster.
    ForEachMonsterMove(turn, [&board](PieceMove move) { MoveOnBoard(board, move); });
}

PlayedMoves PlayMoves(Lattice& board, Dimensions dims, const MoveList& moves) {
    PlayedMoves played;
    for (const MoveCode code : moves) {
        // Checked before a move is decided: an escape on move 4 of 10 gives movesPlayed 4.
        if (played.end != ModePlay) break;
        const Turn turn = DecideTurn(board, dims, code);
        ApplyTurn(board, turn);
        played.end = ModeAfter(turn.outcome);
        ++played.movesPlayed;
    }
    return played;
}

// The board comes by value, so the turns applied here leave the caller's position alone.
std::vector<Cell> HeroWalk(Lattice board, Dimensions dims, const MoveList& moves) {
    const std::optional<Cell> hero = FindLast(board, dims, CellHero, ScanArea::Interior);
    if (!hero) return {};
    std::vector<Cell> walk{*hero};
    for (const MoveCode code : moves) {
        const Turn turn = DecideTurn(board, dims, code);
        ApplyTurn(board, turn);
        // A pass or blocked turn repeats the last cell, keeping one cell per turn after the start.
        walk.push_back(turn.hero ? turn.hero->to : walk.back());
        if (turn.outcome == TurnOutcome::Escaped || turn.outcome == TurnOutcome::Caught) break;
    }
    return walk;
}

}  // namespace vg
