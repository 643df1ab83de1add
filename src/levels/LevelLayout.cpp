// Random layouts and their one-step changes, the moves of the generator's search. Every draw is made
// in a statement of its own, so that no compiler's order of evaluating arguments changes a layout.
#include "levels/LevelLayout.h"

#include <algorithm>
#include <utility>

#include "levels/StyleWalls.h"

namespace vg {

namespace {

template <typename T>
std::size_t PickIndex(const std::vector<T>& items, SeededRandom& random) {
    return static_cast<std::size_t>(random.Below(static_cast<int>(items.size())));
}

// The slots a wall can move to in one step: turned about either of its end posts, carried on past
// one of them, or shifted sideways by a cell.
std::vector<LatticePos> NearbySlots(Dimensions dims, LatticePos slot) {
    const bool horizontal = slot.row % 2 == 0;  // between a cell and the one below it
    const LatticePos ends[2] = {horizontal ? LatticePos{slot.row, slot.col - 1} : LatticePos{slot.row - 1, slot.col},
                                horizontal ? LatticePos{slot.row, slot.col + 1} : LatticePos{slot.row + 1, slot.col}};
    std::vector<LatticePos> nearby;
    for (const LatticePos post : ends) {
        for (const LatticePos touching : {LatticePos{post.row - 1, post.col}, LatticePos{post.row + 1, post.col},
                                          LatticePos{post.row, post.col - 1}, LatticePos{post.row, post.col + 1}}) {
            if (touching != slot) nearby.push_back(touching);
        }
    }
    const LatticePos shifts[2] = {horizontal ? LatticePos{slot.row - 2, slot.col} : LatticePos{slot.row, slot.col - 2},
                                  horizontal ? LatticePos{slot.row + 2, slot.col} : LatticePos{slot.row, slot.col + 2}};
    nearby.insert(nearby.end(), std::begin(shifts), std::end(shifts));
    std::erase_if(nearby, [dims](LatticePos pos) { return !IsInnerSlot(dims, pos); });
    return nearby;
}

}  // namespace

LevelLayout::LevelLayout(Dimensions dims, std::vector<LatticePos> walls, WallMoves wallMoves, SeededRandom& random)
    : dims_(dims), wallMoves_(wallMoves), walls_(std::move(walls)) {
    for (const LatticePos slot : InnerSlots(dims)) {
        if (std::find(walls_.begin(), walls_.end(), slot) == walls_.end()) openings_.push_back(slot);
    }
    hero_ = RandomInteriorCell(random);
    monster_ = RandomInteriorCellBesides(hero_, random);
    exit_ = RandomRingCell(random);
}

int LevelLayout::InnerSlotCount(Dimensions dims) {
    return InteriorRows(dims) * (InteriorCols(dims) - 1) + (InteriorRows(dims) - 1) * InteriorCols(dims);
}

void LevelLayout::Mutate(SeededRandom& random) {
    // Walls shape a labyrinth most, so they change most often.
    const bool wallsMovable = !walls_.empty() && !openings_.empty();
    const int kind = random.Below(wallsMovable ? 11 : 5);
    if (kind < 2) {
        hero_ = MovedPiece(hero_, monster_, random);
    } else if (kind < 4) {
        monster_ = MovedPiece(monster_, hero_, random);
    } else if (kind < 5) {
        exit_ = RandomRingCell(random);
    } else if (wallMoves_ == WallMoves::Anywhere || random.Below(4) == 0 || !MoveWallNearby(random)) {
        MoveWall(random);
    }
}

Lattice LevelLayout::Board() const {
    Lattice board;
    BuildEmptyLabyrinth(board, dims_);
    for (const LatticePos slot : walls_) At(board, slot) = SlotWall;
    At(board, GapOf(dims_, exit_)) = SlotOpen;
    At(board, exit_) = CellExit;
    At(board, hero_) = CellHero;
    At(board, monster_) = CellMonster;
    return board;
}

Cell LevelLayout::RandomInteriorCell(SeededRandom& random) const {
    const int row = 1 + random.Below(InteriorRows(dims_));
    const int col = 1 + random.Below(InteriorCols(dims_));
    return {row, col};
}

Cell LevelLayout::RandomRingCell(SeededRandom& random) const {
    const int rows = InteriorRows(dims_);
    const int cols = InteriorCols(dims_);
    const int index = random.Below(2 * rows + 2 * cols);
    if (index < cols) return {0, 1 + index};
    if (index < 2 * cols) return {dims_.rowCount - 1, 1 + index - cols};
    if (index < 2 * cols + rows) return {1 + index - 2 * cols, 0};
    return {1 + index - 2 * cols - rows, dims_.colCount - 1};
}

// Half the time a step to a neighbouring cell, which keeps the search local; otherwise a jump.
Cell LevelLayout::MovedPiece(Cell piece, Cell other, SeededRandom& random) const {
    std::vector<Cell> steps;
    for (const MoveCode code : WalkingMoves) {
        const Cell next = Neighbour(piece, code);
        if (IsInterior(dims_, next) && next != other) steps.push_back(next);
    }
    if (!steps.empty() && random.Below(2) == 0) return steps[PickIndex(steps, random)];
    return RandomInteriorCellBesides(other, random);
}

// The interior has at least two cells, so this ends.
Cell LevelLayout::RandomInteriorCellBesides(Cell other, SeededRandom& random) const {
    Cell cell = RandomInteriorCell(random);
    while (cell == other) cell = RandomInteriorCell(random);
    return cell;
}

void LevelLayout::MoveWall(SeededRandom& random) {
    const std::size_t wall = PickIndex(walls_, random);
    const std::size_t opening = PickIndex(openings_, random);
    std::swap(walls_[wall], openings_[opening]);
}

// False when the wall drawn has no open slot next to it; nothing has moved then.
bool LevelLayout::MoveWallNearby(SeededRandom& random) {
    const std::size_t wall = PickIndex(walls_, random);
    std::vector<LatticePos> open = NearbySlots(dims_, walls_[wall]);
    std::erase_if(open,
                  [this](LatticePos slot) { return std::find(walls_.begin(), walls_.end(), slot) != walls_.end(); });
    if (open.empty()) return false;
    const LatticePos to = open[PickIndex(open, random)];
    const auto opening = std::find(openings_.begin(), openings_.end(), to);
    std::swap(walls_[wall], *opening);
    return true;
}

}  // namespace vg
