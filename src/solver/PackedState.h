// A solver state, the hero's and the monster's cells, packed into the bits of one word.
#pragma once

#include <cstdint>

#include "model/Lattice.h"

namespace vg {

// Five bits per coordinate, from the most significant: monster row, monster column, hero row, hero
// column. The packed word is at once the queue entry, the visited table's bit index and, with a
// packed step added, the state after a move, so the search needs no multiplication or unpacking.
// The monster's cell is the high part because a node's children mostly share the monster's reply:
// their visited bits then lie in one or two words instead of in five scattered cache lines.
static_assert(MaxRowCount <= 32 && MaxColCount <= 32);
inline constexpr int CoordinateBits = 5;
inline constexpr int CellBits = 2 * CoordinateBits;
inline constexpr std::uint32_t CellMask = (1u << CellBits) - 1;
inline constexpr std::uint32_t CoordinateMask = (1u << CoordinateBits) - 1;

// A cell's field: its row above its column.
inline constexpr std::uint32_t PackCell(Cell cell) {
    return static_cast<std::uint32_t>(cell.row) << CoordinateBits | static_cast<std::uint32_t>(cell.col);
}
inline constexpr Cell UnpackCell(std::uint32_t field) {
    return {static_cast<int>(field >> CoordinateBits), static_cast<int>(field & CoordinateMask)};
}

inline constexpr std::uint32_t PackState(Cell hero, Cell monster) {
    return PackCell(monster) << CellBits | PackCell(hero);
}
inline constexpr std::uint32_t HeroField(std::uint32_t state) { return state & CellMask; }
inline constexpr std::uint32_t MonsterField(std::uint32_t state) { return state >> CellBits; }

// A step of one cell in a cell's field, added with wrap-around so that a step up or left subtracts.
inline constexpr std::uint32_t PackStep(int rowDelta, int colDelta) {
    return static_cast<std::uint32_t>(rowDelta * (1 << CoordinateBits) + colDelta);
}

// A cell step moving the hero's or the monster's part of a packed state.
inline constexpr std::uint32_t AsHeroStep(std::uint32_t cellStep) { return cellStep; }
inline constexpr std::uint32_t AsMonsterStep(std::uint32_t cellStep) { return cellStep << CellBits; }

}  // namespace vg
