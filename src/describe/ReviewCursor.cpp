// The cursor walks the interior only: the exit is told from the cell in front of it, where the hero steps out.
#include "describe/ReviewCursor.h"

#include "describe/BoardWords.h"
#include "model/PieceScans.h"

namespace vg {

namespace {

// The interior cell in front of a cell of the ring, where a step out through the gap starts.
Cell InFrontOf(Dimensions dims, Cell ring) {
    if (ring.row == 0) return {1, ring.col};
    if (ring.row == dims.rowCount - 1) return {dims.rowCount - 2, ring.col};
    if (ring.col == 0) return {ring.row, 1};
    return {ring.row, dims.colCount - 2};
}

// The hero's cell as a listener means it: under the monster after a catch, in front of the exit after an escape.
std::optional<Cell> HeroCell(const PlayState& play) {
    const Pieces pieces = FindPieces(play.Board(), play.Dims(), ScanArea::Interior);
    if (pieces.hero) return pieces.hero;
    if (play.Mode() == ModeDeadEnd) return pieces.monster;
    const auto escaped = FindLast(play.Board(), play.Dims(), CellHero, ScanArea::WholeGrid);
    if (escaped && IsRingNonCorner(play.Dims(), *escaped)) return InFrontOf(play.Dims(), *escaped);
    return std::nullopt;
}

}  // namespace

std::optional<Cell> ReviewCursor::Where(const PlayState& play) const {
    if (cell_ && IsInterior(play.Dims(), *cell_)) return cell_;
    return std::nullopt;
}

Message ReviewCursor::Step(const PlayState& play, MoveCode direction) {
    const auto from = Where(play);
    const Cell start = from ? *from : HeroCell(play).value_or(Cell{1, 1});
    const Cell next = Neighbour(start, direction);
    cell_ = IsInterior(play.Dims(), next) ? next : start;
    // A hidden cursor shows where it stands, even at the edge.
    if (cell_ == start && from) return Say(MessageId::EdgeOfLabyrinth);
    return DescribeCell(play, *cell_);
}

Message ReviewCursor::ToHero(const PlayState& play) { return Onto(play, HeroCell(play), MessageId::NoHero); }

Message ReviewCursor::ToMonster(const PlayState& play) {
    return Onto(play, FindPieces(play.Board(), play.Dims(), ScanArea::Interior).monster, MessageId::NoMonster);
}

Message ReviewCursor::ToExit(const PlayState& play) {
    // After an escape the hero stands where the exit was.
    auto exit = FindLast(play.Board(), play.Dims(), CellExit, ScanArea::WholeGrid);
    if (!exit) exit = FindLast(play.Board(), play.Dims(), CellHero, ScanArea::WholeGrid);
    const bool onRing = exit && IsRingNonCorner(play.Dims(), *exit);
    return Onto(play, onRing ? std::optional(InFrontOf(play.Dims(), *exit)) : std::nullopt, MessageId::NoExit);
}

Message ReviewCursor::Onto(const PlayState& play, std::optional<Cell> cell, MessageId missing) {
    if (!cell) return Say(missing);
    cell_ = cell;
    return DescribeCell(play, *cell);
}

}  // namespace vg
