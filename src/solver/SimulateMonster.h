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

    // The steps to add to a state whose monster is on the given cell, by OffsetIndex; a monster
    // that catches the hero ends on the hero's cell, since a monster there stays there. The table
    // of a cell is filled when a monster first stands there, so small searches pay for few cells.
    const std::int16_t* From(std::uint32_t monster) {
        if (!filled_[monster]) Fill(monster);
        return &replies_[monster * OffsetCount];
    }

private:
    struct Step {
        std::int8_t rowDelta;
        std::int8_t colDelta;
    };

    // Only the four sides' bits of a cell's mask matter to the monster, the pass bit never.
    static constexpr unsigned SideMaskCount = 1u << SlotMovePass;
    static constexpr unsigned DirectionCount = 9;
    using Rule = std::array<Step, SideMaskCount * DirectionCount>;

    static unsigned Direction(int rowOffset, int colOffset) {
        return static_cast<unsigned>(3 * (1 + (rowOffset > 0) - (rowOffset < 0)) + 1 + (colOffset > 0) - (colOffset < 0));
    }

    // PursuitStep's answer for every side mask and direction, on a three by three lattice.
    static Rule AskPursuitStep() {
        Rule rule{};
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
            for (int rowOffset = -1; rowOffset <= 1; ++rowOffset) {
                for (int colOffset = -1; colOffset <= 1; ++colOffset) {
                    const Cell hero{monster.row + rowOffset, monster.col + colOffset};
                    const Cell to = PursuitStep(board, hero, monster).value_or(monster);
                    rule[sides * DirectionCount + Direction(rowOffset, colOffset)] = {
                        static_cast<std::int8_t>(to.row - monster.row), static_cast<std::int8_t>(to.col - monster.col)};
                }
            }
        }
        return rule;
    }

    // A hero off the grid is never asked about; the monster cannot leave the grid, whose edge is closed.
    void Fill(std::uint32_t monster) {
        static const Rule rule = AskPursuitStep();
        for (int rowOffset = -Reach; rowOffset <= Reach; ++rowOffset) {
            for (int colOffset = -Reach; colOffset <= Reach; ++colOffset) {
                std::uint32_t at = monster;
                int rowLeft = rowOffset;
                int colLeft = colOffset;
                for (int attempt = 0; attempt < 2; ++attempt) {
                    const Step step = rule[open_.Of(at) % SideMaskCount * DirectionCount + Direction(rowLeft, colLeft)];
                    at += PackStep(step.rowDelta, step.colDelta);
                    rowLeft -= step.rowDelta;
                    colLeft -= step.colDelta;
                }
                replies_[monster * OffsetCount + OffsetIndex(rowOffset, colOffset)] = static_cast<std::int16_t>(at - monster);
            }
        }
        filled_[monster] = true;
    }

    const OpenSlots& open_;
    std::array<bool, CellMask + 1> filled_{};
    std::array<std::int16_t, (CellMask + 1) * OffsetCount> replies_;
};

}  // namespace vg
