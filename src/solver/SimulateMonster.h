// The monster's whole reply to one hero move, as the solver explores it: nothing is moved.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/Lattice.h"
#include "rules/MonsterPursuit.h"
#include "solver/OpenSlots.h"
#include "solver/SolverState.h"

namespace vg {

// The pursuit rule looks only at which way the hero lies (behind, level or ahead, by row and by
// column) and at the four wall slots around the monster; in two attempts of one cell each, a hero
// two cells away or farther stays on the same side. So a reply depends only on the monster's cell
// and the hero's offset from it clamped to two cells each way, and the solver looks it up instead
// of branching on the pieces' positions, which a processor would mispredict on most states.
class MonsterReplies {
public:
    static constexpr int Reach = 2;
    static constexpr unsigned OffsetCount = (2 * Reach + 1) * (2 * Reach + 1);

    // Where the hero stands relative to the monster, as a row of a reply table.
    static constexpr unsigned OffsetIndex(int rowOffset, int colOffset) {
        return static_cast<unsigned>((std::clamp(rowOffset, -Reach, Reach) + Reach) * (2 * Reach + 1) +
                                     std::clamp(colOffset, -Reach, Reach) + Reach);
    }

    explicit MonsterReplies(const OpenSlots& open) : open_(open) {}

    // The monster's cell steps (see AsMonsterStep) from the given cell, by OffsetIndex; a monster
    // that catches the hero ends on the hero's cell, since a monster there stays there. The table
    // of a cell is filled when a monster first stands there, so small searches pay for few cells.
    const std::int8_t* From(std::uint32_t monster) {
        if (!filled_[monster]) Fill(monster);
        return &replies_[monster * OffsetCount];
    }

private:
    // Only the four sides' bits of a cell's mask matter to the monster, the pass bit never.
    static constexpr unsigned SideMaskCount = 1u << SlotMovePass;
    static constexpr unsigned DirectionCount = 9;

    static unsigned Direction(int rowOffset, int colOffset) {
        return static_cast<unsigned>(3 * (1 + (rowOffset > 0) - (rowOffset < 0)) + 1 + (colOffset > 0) - (colOffset < 0));
    }

    // PursuitStep's answers, by side mask: the step for each direction, and for each clamped
    // offset the first attempt's step and the direction the second attempt then looks.
    struct Pursuit {
        struct FirstAttempt {
            std::int16_t step;
            std::uint8_t direction;
        };
        std::array<std::int16_t, SideMaskCount * DirectionCount> steps{};
        std::array<FirstAttempt, SideMaskCount * OffsetCount> first{};
    };

    static Pursuit AskPursuitStep() {
        Pursuit pursuit;
        const Cell monster{1, 1};
        for (unsigned sides = 0; sides < SideMaskCount; ++sides) {
            Lattice board{};
            const auto close = [&board, sides](SolverSlot side, LatticePos slot) {
                if (!(sides & 1u << side)) At(board, slot) = SlotWall;
            };
            close(SlotMoveLeft, SlotLeft(monster));
            close(SlotMoveRight, SlotRight(monster));
            close(SlotMoveUp, SlotAbove(monster));
            close(SlotMoveDown, SlotBelow(monster));
            for (int rowOffset = -Reach; rowOffset <= Reach; ++rowOffset) {
                for (int colOffset = -Reach; colOffset <= Reach; ++colOffset) {
                    const Cell hero{monster.row + rowOffset, monster.col + colOffset};
                    const Cell to = PursuitStep(board, hero, monster).value_or(monster);
                    const auto step = static_cast<std::int16_t>(PackStep(to.row - monster.row, to.col - monster.col));
                    pursuit.steps[sides * DirectionCount + Direction(rowOffset, colOffset)] = step;
                    pursuit.first[sides * OffsetCount + OffsetIndex(rowOffset, colOffset)] = {
                        step, static_cast<std::uint8_t>(Direction(hero.row - to.row, hero.col - to.col))};
                }
            }
        }
        return pursuit;
    }

    // A hero off the grid is never asked about; the monster cannot leave the grid, whose edge is closed.
    void Fill(std::uint32_t monster) {
        static const Pursuit pursuit = AskPursuitStep();
        const auto sides = [this](std::uint32_t cell) { return open_.Of(cell) % SideMaskCount; };
        for (unsigned offset = 0; offset < OffsetCount; ++offset) {
            const Pursuit::FirstAttempt first = pursuit.first[sides(monster) * OffsetCount + offset];
            const std::uint32_t at = monster + static_cast<std::uint32_t>(first.step);
            const std::int16_t second = pursuit.steps[sides(at) * DirectionCount + first.direction];
            replies_[monster * OffsetCount + offset] = static_cast<std::int8_t>(first.step + second);
        }
        filled_[monster] = true;
    }

    const OpenSlots& open_;
    std::array<bool, CellMask + 1> filled_{};
    // A reply moves the monster at most two cells each way, so its step fits in one byte; the table
    // then fits the first-level cache.
    std::array<std::int8_t, (CellMask + 1) * OffsetCount> replies_;
};

}  // namespace vg
