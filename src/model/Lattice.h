// The board lattice: cells at odd/odd positions, wall slots between them, posts at even/even.
#pragma once

#include <array>
#include <cstdint>

namespace vg {

inline constexpr int MaxRowCount = 32;
inline constexpr int MaxColCount = 32;
inline constexpr int LatticeSize = 2 * MaxRowCount + 1;

enum CellCode : std::int32_t { CellEmpty = 0, CellHero = 1, CellMonster = 2, CellExit = 3 };
// The two pieces that move; their sliding sprites are ImTS and ImMHS.
enum class Piece { Hero, Monster };

inline constexpr std::int32_t SlotOpen = 0;
inline constexpr std::int32_t SlotWall = 1;

// Row-major table of lattice values; every lattice of the game has this exact layout.
using Lattice = std::array<std::array<std::int32_t, LatticeSize>, LatticeSize>;

// A cell in cell coordinates, border ring included, counted from the top-left.
struct Cell {
    int row = 0;
    int col = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A position in lattice coordinates; used for wall slots.
struct LatticePos {
    int row = 0;
    int col = 0;
    friend bool operator==(const LatticePos&, const LatticePos&) = default;
};

constexpr LatticePos PosOf(Cell cell) { return {2 * cell.row + 1, 2 * cell.col + 1}; }
constexpr LatticePos SlotAbove(Cell cell) { return {2 * cell.row, 2 * cell.col + 1}; }
constexpr LatticePos SlotBelow(Cell cell) { return {2 * cell.row + 2, 2 * cell.col + 1}; }
constexpr LatticePos SlotLeft(Cell cell) { return {2 * cell.row + 1, 2 * cell.col}; }
constexpr LatticePos SlotRight(Cell cell) { return {2 * cell.row + 1, 2 * cell.col + 2}; }

inline std::int32_t& At(Lattice& lattice, LatticePos pos) { return lattice[pos.row][pos.col]; }
inline std::int32_t At(const Lattice& lattice, LatticePos pos) { return lattice[pos.row][pos.col]; }
inline std::int32_t& At(Lattice& lattice, Cell cell) { return At(lattice, PosOf(cell)); }
inline std::int32_t At(const Lattice& lattice, Cell cell) { return At(lattice, PosOf(cell)); }

}  // namespace vg
