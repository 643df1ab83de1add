// The monster's whole reply to one hero move, as the solver explores it: nothing is moved.
#pragma once

#include <optional>

#include "model/Lattice.h"
#include "rules/MonsterPursuit.h"

namespace vg {

// The monster's cell after its two pursuit attempts, or nullopt when it lands on the hero.
inline std::optional<Cell> SimulateMonster(const Lattice& board, Cell hero, Cell monster) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto next = PursuitStep(board, hero, monster);
        // An attempt that stays leaves every input unchanged, so the next one stays too.
        if (!next) return monster;
        monster = *next;
        if (monster == hero) return std::nullopt;
    }
    return monster;
}

}  // namespace vg
