// The monster's greedy pursuit rule, shared by play and the solver.
#pragma once

#include <optional>

#include "model/Lattice.h"

namespace vg {

// One pursuit attempt: close the horizontal distance if the wall allows it, otherwise the
// vertical one; nullopt when the monster stays. Only wall slots decide, never cell contents.
inline std::optional<Cell> PursuitStep(const Lattice& board, Cell hero, Cell monster) {
    if (hero.col > monster.col && At(board, SlotRight(monster)) == SlotOpen) return Cell{monster.row, monster.col + 1};
    if (hero.col < monster.col && At(board, SlotLeft(monster)) == SlotOpen) return Cell{monster.row, monster.col - 1};
    if (hero.row > monster.row && At(board, SlotBelow(monster)) == SlotOpen) return Cell{monster.row + 1, monster.col};
    if (hero.row < monster.row && At(board, SlotAbove(monster)) == SlotOpen) return Cell{monster.row - 1, monster.col};
    return std::nullopt;
}

}  // namespace vg
