// The monster's replies as the solver looks them up: one table row per monster cell.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/Board.h"
#include "solver/SimulateMonster.h"
#include "solver/SolverState.h"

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

    MonsterReplies(const Lattice& board, Dimensions dims) : board_(board), dims_(dims) {}

    // The monster's cell steps (see AsMonsterStep) from the given cell, by OffsetIndex; a monster
    // that catches the hero ends on the hero's cell. The row of a cell is filled when a monster
    // first stands there, so small searches pay for few cells.
    const std::int8_t* From(std::uint32_t monster) {
        if (!filled_[monster]) Fill(monster);
        return &replies_[monster * OffsetCount];
    }

private:
    // Each clamped offset is asked with a hero standing exactly there: a farther hero on the same
    // side gets the same two attempts, and where the near one is caught the monster has moved the
    // same two cells. A hero off the grid is never looked up, and asking about one could lead the
    // monster off the grid, where the slots around it lie outside the lattice.
    void Fill(std::uint32_t monsterField) {
        const Cell monster = UnpackCell(monsterField);
        for (int rowOffset = -Reach; rowOffset <= Reach; ++rowOffset) {
            for (int colOffset = -Reach; colOffset <= Reach; ++colOffset) {
                const Cell hero{monster.row + rowOffset, monster.col + colOffset};
                const Cell to = OnGrid(hero) ? SimulateMonster(board_, hero, monster).value_or(hero) : monster;
                replies_[monsterField * OffsetCount + OffsetIndex(rowOffset, colOffset)] =
                    static_cast<std::int8_t>(PackStep(to.row - monster.row, to.col - monster.col));
            }
        }
        filled_[monsterField] = true;
    }

    bool OnGrid(Cell cell) const {
        return cell.row >= 0 && cell.row < dims_.rowCount && cell.col >= 0 && cell.col < dims_.colCount;
    }

    const Lattice& board_;
    const Dimensions dims_;
    std::array<bool, CellMask + 1> filled_{};
    // A reply moves the monster at most two cells each way, so its step fits in one byte; the table
    // then fits the first-level cache.
    std::array<std::int8_t, (CellMask + 1) * OffsetCount> replies_;
};

}  // namespace vg
