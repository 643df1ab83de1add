// Random layouts and their one-step changes, the moves of the generator's search.
#include "levels/LevelLayout.h"

#include <utility>

namespace vg {

namespace {

std::vector<LatticePos> InnerSlots(Dimensions dims) {
    std::vector<LatticePos> slots;
    for (int i = 1; i <= InteriorRows(dims); ++i) {
        for (int j = 1; j <= InteriorCols(dims); ++j) {
            if (j < InteriorCols(dims)) slots.push_back(SlotRight({i, j}));
            if (i < InteriorRows(dims)) slots.push_back(SlotBelow({i, j}));
        }
    }
    return slots;
}

template <typename T>
void Shuffle(std::vector<T>& items, SeededRandom& random) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.Below(i + 1))]);
    }
}

template <typename T>
T& PickFrom(std::vector<T>& items, SeededRandom& random) {
    return items[static_cast<std::size_t>(random.Below(static_cast<int>(items.size())))];
}

}  // namespace

LevelLayout::LevelLayout(Dimensions dims, int wallCount, SeededRandom& random) : dims_(dims) {
    openings_ = InnerSlots(dims);
    Shuffle(openings_, random);
    const auto wallEnd = openings_.begin() + wallCount;
    walls_.assign(openings_.begin(), wallEnd);
    openings_.erase(openings_.begin(), wallEnd);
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
    } else {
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
    return {1 + random.Below(InteriorRows(dims_)), 1 + random.Below(InteriorCols(dims_))};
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
    if (!steps.empty() && random.Below(2) == 0) return PickFrom(steps, random);
    return RandomInteriorCellBesides(other, random);
}

// The interior has at least two cells, so this ends.
Cell LevelLayout::RandomInteriorCellBesides(Cell other, SeededRandom& random) const {
    Cell cell = RandomInteriorCell(random);
    while (cell == other) cell = RandomInteriorCell(random);
    return cell;
}

void LevelLayout::MoveWall(SeededRandom& random) { std::swap(PickFrom(walls_, random), PickFrom(openings_, random)); }

}  // namespace vg
