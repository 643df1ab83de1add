// Seeded random labyrinths: closed boundary walls with one exit, random inner walls, hero and monster apart.
#pragma once

#include <random>
#include <vector>

#include "model/Boards.h"

namespace vg::test {

inline Cell PickCell(std::mt19937& rng, const std::vector<Cell>& cells) {
    return cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng)];
}

inline std::vector<Cell> CellsWhere(Dimensions dims, bool (*test)(Dimensions, Cell)) {
    std::vector<Cell> cells;
    for (int row = 0; row < dims.rowCount; ++row) {
        for (int col = 0; col < dims.colCount; ++col) {
            if (test(dims, Cell{row, col})) cells.push_back(Cell{row, col});
        }
    }
    return cells;
}

// Inner walls, each slot closed with the given probability, and one exit on the ring; no pieces yet.
inline Lattice RandomWalls(std::mt19937& rng, Dimensions dims, double wallDensity) {
    Lattice board{};
    BuildEmptyLabyrinth(board, dims);
    std::bernoulli_distribution wall(wallDensity);
    for (const Cell cell : CellsWhere(dims, IsInterior)) {
        if (IsInterior(dims, {cell.row, cell.col + 1}) && wall(rng)) At(board, SlotRight(cell)) = SlotWall;
        if (IsInterior(dims, {cell.row + 1, cell.col}) && wall(rng)) At(board, SlotBelow(cell)) = SlotWall;
    }
    const Cell exit = PickCell(rng, CellsWhere(dims, IsRingNonCorner));
    At(board, exit) = CellExit;
    const LatticePos gap = exit.row == 0                   ? SlotBelow(exit)
                           : exit.row == dims.rowCount - 1 ? SlotAbove(exit)
                           : exit.col == 0                 ? SlotRight(exit)
                                                           : SlotLeft(exit);
    At(board, gap) = SlotOpen;
    return board;
}

// The hero and the monster on two different interior cells; the interior must hold two cells.
inline Lattice WithRandomPieces(std::mt19937& rng, Dimensions dims, Lattice board) {
    const std::vector<Cell> interior = CellsWhere(dims, IsInterior);
    const Cell hero = PickCell(rng, interior);
    Cell monster = hero;
    while (monster == hero) monster = PickCell(rng, interior);
    At(board, hero) = CellHero;
    At(board, monster) = CellMonster;
    return board;
}

}  // namespace vg::test
