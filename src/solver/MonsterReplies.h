// The monster's replies as the solver looks them up: one table row per monster cell.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "model/Lattice.h"
#include "rules/Pursuit.h"
#include "solver/PackedState.h"

namespace vg {

// The pursuit rule looks only at which way the hero lies (behind, level or ahead, by row and by
// column) and at the wall slots around the monster; in two attempts of one cell each, a hero two
// cells away or farther stays on the same side. So a reply depends only on the monster's cell and
// the hero's offset from it clamped to two cells each way, and the solver looks it up instead of
// branching on the pieces' positions, which a processor would mispredict on most states.
class MonsterReplies {
public:
    static constexpr int Reach = 2;
    static constexpr unsigned OffsetCount = (2 * Reach + 1) * (2 * Reach + 1);

    // Where the hero stands relative to the monster, as a column of a reply table.
    static constexpr unsigned OffsetIndex(int rowOffset, int colOffset) {
        return static_cast<unsigned>((std::clamp(rowOffset, -Reach, Reach) + Reach) * (2 * Reach + 1) +
                                     std::clamp(colOffset, -Reach, Reach) + Reach);
    }

    explicit MonsterReplies(const Lattice& board) : board_(board) { replies_.fill(Unasked); }

    // The monster's cell step (see AsMonsterStep) from its cell, for a hero at the offset given by
    // OffsetIndex; a monster that catches the hero ends on the hero's cell. Each reply is worked out
    // when it is first needed, so a search pays only for the replies that its states meet.
    std::int8_t Reply(std::uint32_t monsterField, unsigned offset) {
        std::int8_t& reply = replies_[monsterField * OffsetCount + offset];
        if (reply == Unasked) reply = Ask(UnpackCell(monsterField), offset);
        return reply;
    }

    // A reply already worked out by Reply, for a search that reads its graph again; one never asked is a step
    // larger than any reply.
    std::int8_t Known(std::uint32_t monsterField, unsigned offset) const {
        return replies_[monsterField * OffsetCount + offset];
    }

private:
    // No reply moves the monster more than two cells each way, so no step is this large.
    static constexpr std::int8_t Unasked = INT8_MAX;

    // Each clamped offset is asked with a hero standing exactly there: a farther hero on the same
    // side gets the same two attempts, and where the near one is caught the monster has moved the
    // same two cells. That hero lies between the monster and a real hero, so on the grid, and the
    // monster never heads off the grid, where the slots around it would lie outside the lattice.
    std::int8_t Ask(Cell monster, unsigned offset) const {
        const int span = 2 * Reach + 1;
        const Cell hero{monster.row + static_cast<int>(offset) / span - Reach,
                        monster.col + static_cast<int>(offset) % span - Reach};
        const Cell to = SimulateMonster(board_, hero, monster).Last(monster);
        return static_cast<std::int8_t>(PackStep(to.row - monster.row, to.col - monster.col));
    }

    const Lattice& board_;
    // A reply moves the monster at most two cells each way, so its step fits in one byte; the table
    // then fits the first-level cache.
    std::array<std::int8_t, (CellMask + 1) * OffsetCount> replies_;
};

}  // namespace vg
