// The monster's greedy pursuit rule, shared by play and the solver.
#pragma once

#include <array>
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

// The monster's steps of one reply: at most two, the last one onto the hero when it catches him.
struct MonsterSteps {
    std::array<Cell, 2> to{};
    int count = 0;
    bool caught = false;

    Cell Last(Cell start) const { return count == 0 ? start : to[count - 1]; }
};

// The monster's whole reply to the hero at `hero`: two attempts, a catch ending it. An attempt that
// stays leaves every input unchanged, so the next one stays too.
inline MonsterSteps SimulateMonster(const Lattice& board, Cell hero, Cell monster) {
    MonsterSteps steps;
    while (steps.count < 2) {
        const auto next = PursuitStep(board, hero, monster);
        if (!next) break;
        monster = *next;
        steps.to[steps.count++] = monster;
        if (monster == hero) {
            steps.caught = true;
            break;
        }
    }
    return steps;
}

}  // namespace vg
