// The hero's step and the moving of one piece by one cell.
#include "rules/Game.h"

namespace vg {

namespace {

struct StepRule {
    LatticePos (*slot)(Cell);
    int rowDelta;
    int colDelta;
};

// Indexed by move code: up, down, left, right.
constexpr StepRule StepRules[] = {
    {SlotAbove, -1, 0},
    {SlotBelow, 1, 0},
    {SlotLeft, 0, -1},
    {SlotRight, 0, 1},
};

}  // namespace

void Game::HeroStep(int moveCode, ReplayMode replay) {
    if (moveCode < MoveUp || moveCode > MovePass) return;
    // One pass finds the monster for the reply too: the hero's step never changes a monster.
    const Pieces before = FindPieces(boards_.play, boards_.dims, ScanArea::Interior);
    const auto hero = before.hero;
    if (!hero) return;

    std::optional<Cell> target;  // none for a pass
    if (moveCode != MovePass) {
        const StepRule& rule = StepRules[moveCode];
        target = Cell{hero->row + rule.rowDelta, hero->col + rule.colDelta};
        if (At(boards_.play, rule.slot(*hero)) != SlotOpen || At(boards_.play, *target) == CellMonster) return;
    }
    if (replay == ReplayLive) history_.AppendMove(static_cast<MoveCode>(moveCode));
    if (target) MovePiece(*hero, *target, replay);

    WriteMoveCount();
    if (mode_ == ModeExit) {
        ReachExit(replay == ReplayLive ? 0 : 1);
    } else {
        MonsterReply(replay, {LastHeroAfterStep(*hero, target), before.monster});
    }
}

// Every other hero stood before the moved one in reading order, since the scan found it last. After
// a pass or a step right or down it is still last; after a step left or up only a hero between its
// new and its old cell can come after it. This spares the reply a second scan of the whole board.
std::optional<Cell> Game::LastHeroAfterStep(Cell from, std::optional<Cell> to) const {
    if (!to) return from;
    if (!IsInterior(boards_.dims, *to)) return FindLast(boards_.play, boards_.dims, CellHero, ScanArea::Interior);
    const bool later = to->row > from.row || (to->row == from.row && to->col > from.col);
    if (later) return to;
    return FindLastBetween(boards_.play, boards_.dims, *to, from, CellHero).value_or(*to);
}

void Game::MovePiece(Cell from, Cell to, ReplayMode replay) {
    const std::int32_t piece = At(boards_.play, from);
    if (piece != CellHero && piece != CellMonster) {
        window_.ShowMessage("ou nou!");
        return;
    }
    const bool drawn = replay != ReplaySilent;
    At(boards_.play, from) = CellEmpty;
    if (drawn) {
        window_.RedrawCell(from);
        window_.SlideSprite(from, to, piece == CellHero ? Sprite::Hero : Sprite::Monster);
    }
    if (piece == CellHero && At(boards_.play, to) == CellExit) mode_ = ModeExit;
    At(boards_.play, to) = piece;
    if (drawn) window_.RedrawCell(to);
}

}  // namespace vg
