// The ring's corners never hold the exit, so each exit cell is on exactly one side.
#include "model/PositionFacts.h"

#include "model/PieceScans.h"

namespace vg {

namespace {

// The row tests come first, and Right is what remains, so the cell must already be known to lie on
// the ring. In a 7 by 7 grid, cell (3, 6) fails the first three tests and gives Right, 3.
ExitPlace ExitPlaceOf(Dimensions dims, Cell ring) {
    if (ring.row == 0) return {RimSide::Top, ring.col};
    if (ring.row == dims.rowCount - 1) return {RimSide::Bottom, ring.col};
    if (ring.col == 0) return {RimSide::Left, ring.row};
    return {RimSide::Right, ring.row};
}

}  // namespace

PositionFacts DescribePosition(const Lattice& board, Dimensions dims) {
    PositionFacts facts{InteriorRows(dims), InteriorCols(dims), {}, {}, {}};
    const Pieces pieces = FindPieces(board, dims, ScanArea::Interior);
    if (pieces.hero) facts.hero = PlaceOf(*pieces.hero);
    if (pieces.monster) facts.monster = PlaceOf(*pieces.monster);
    auto exit = FindLast(board, dims, CellExit, ScanArea::WholeGrid);
    // An escaped hero stands where the exit was, so no exit is left to find. A hero still inside
    // the board can match here too; the ring test below then leaves the exit empty.
    if (!exit) exit = FindLast(board, dims, CellHero, ScanArea::WholeGrid);
    if (exit && IsRingNonCorner(dims, *exit)) facts.exit = ExitPlaceOf(dims, *exit);
    return facts;
}

Surroundings SurroundingsOf(const Lattice& board, Cell cell) {
    Surroundings around{};
    for (std::size_t side = 0; side < WalkingMoves.size(); ++side) {
        // The neighbour is read even behind a wall, so the cell must be an interior one. The wall
        // test comes first and hides whatever stands beyond.
        const MoveCode move = WalkingMoves[side];
        const std::int32_t beyond = At(board, Neighbour(cell, move));
        around[side] = At(board, DirectionOf(move).slot(cell)) == SlotWall ? Beyond::Wall
                       : beyond == CellExit                                ? Beyond::Exit
                       : beyond == CellMonster                             ? Beyond::Monster
                                                                           : Beyond::Open;
    }
    return around;
}

}  // namespace vg
