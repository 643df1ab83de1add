// The turn engine's decisions: the hero's step against walls and the monster, then the pursuit.
#include "rules/Turn.h"

#include "model/PieceScans.h"

namespace vg {

namespace {

bool ComesAfter(Cell cell, Cell other) {
    return cell.row > other.row || (cell.row == other.row && cell.col > other.col);
}

// The last hero in an interior scan once the hero at `from` has stepped to `to` (or passed). Every
// other hero stands before the moved one in reading order, since the scan found it last: after a pass
// or a step right or down it is still last; after a step left or up only a hero between its new and
// its old cell can come after it. This spares the reply a second scan of the whole board. A hero
// that left the interior is no longer scanned, so the last one before it counts, if any.
std::optional<Cell> LastHeroAfterStep(const Lattice& board, Dimensions dims, Cell from, std::optional<Cell> to) {
    if (!to) return from;
    if (!IsInterior(dims, *to)) return FindLastBetween(board, dims, Cell{0, 0}, from, CellHero);
    if (ComesAfter(*to, from)) return *to;
    return FindLastBetween(board, dims, *to, from, CellHero).value_or(*to);
}

}  // namespace

Turn DecideTurn(const Lattice& board, Dimensions dims, int moveCode) {
    Turn turn;
    if (moveCode < MoveUp || moveCode > MovePass) return turn;
    // One pass finds the monster for the reply too: the hero's step never changes a monster.
    const Pieces pieces = FindPieces(board, dims, ScanArea::Interior);
    if (!pieces.hero) return turn;
    const Cell hero = *pieces.hero;

    const auto code = static_cast<MoveCode>(moveCode);
    std::optional<Cell> target;  // none for a pass
    if (code != MovePass) {
        target = Neighbour(hero, code);
        if (At(board, DirectionOf(code).slot(hero)) != SlotOpen || At(board, *target) == CellMonster) return turn;
        turn.hero = PieceMove{hero, *target};
        if (At(board, *target) == CellExit) {
            turn.outcome = TurnOutcome::Escaped;
            return turn;
        }
    }
    turn.outcome = TurnOutcome::Moved;
    const auto chased = LastHeroAfterStep(board, dims, hero, target);
    if (!chased || !pieces.monster) return turn;
    turn.monster = *pieces.monster;
    turn.monsterSteps = SimulateMonster(board, *chased, turn.monster);
    if (turn.monsterSteps.caught) turn.outcome = TurnOutcome::Caught;
    return turn;
}

}  // namespace vg
