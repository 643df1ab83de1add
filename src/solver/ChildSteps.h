// How a search steps from a packed state to its children: the hero's step per slot and the offset
// of each child from the monster, both looked up instead of computed.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Geometry.h"
#include "solver/MonsterReplies.h"
#include "solver/OpenSlots.h"
#include "solver/PackedState.h"

namespace vg::child_steps {

constexpr const Direction& SlotDirection(unsigned slot) { return DirectionOf(SlotCodes[slot]); }

// Each slot's move as an addition to a packed state, in a table of its own so that the move loop
// reads one word per child.
inline constexpr auto HeroSteps = [] {
    std::array<std::uint32_t, SolverSlotCount> steps{};
    for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
        steps[slot] = AsHeroStep(PackStep(SlotDirection(slot).rowStep, SlotDirection(slot).colStep));
    }
    return steps;
}();

// The replies' offset index of each child, by its parent's offset from the monster (clamped to one
// cell more than the replies reach, as a move changes it by one) and the slot: a node finds its row
// with two look-ups and each child its offset with one, instead of clamping.
inline constexpr int ParentReach = MonsterReplies::Reach + 1;
inline constexpr int ParentSpan = 2 * ParentReach + 1;
inline constexpr int MaxDifference = std::max(MaxRowCount, MaxColCount) - 1;

// A row's two parts, by the row or the column difference shifted to stay positive.
constexpr auto ParentOffsetParts(unsigned scale) {
    std::array<std::uint16_t, 2 * MaxDifference + 1> parts{};
    for (int difference = -MaxDifference; difference <= MaxDifference; ++difference) {
        parts[static_cast<std::size_t>(difference + MaxDifference)] =
            static_cast<std::uint16_t>((std::clamp(difference, -ParentReach, ParentReach) + ParentReach) * scale);
    }
    return parts;
}
inline constexpr auto ParentRowParts = ParentOffsetParts(ParentSpan * SolverSlotCount);
inline constexpr auto ParentColParts = ParentOffsetParts(SolverSlotCount);

constexpr std::size_t ParentRow(int rowOffset, int colOffset) {
    return static_cast<std::size_t>(ParentRowParts[static_cast<std::size_t>(rowOffset + MaxDifference)] +
                                    ParentColParts[static_cast<std::size_t>(colOffset + MaxDifference)]);
}

inline constexpr auto ChildOffsets = [] {
    std::array<std::uint8_t, ParentSpan * ParentSpan * SolverSlotCount> offsets{};
    for (int rowOffset = -ParentReach; rowOffset <= ParentReach; ++rowOffset) {
        for (int colOffset = -ParentReach; colOffset <= ParentReach; ++colOffset) {
            for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
                offsets[ParentRow(rowOffset, colOffset) + slot] = static_cast<std::uint8_t>(MonsterReplies::OffsetIndex(
                    rowOffset + SlotDirection(slot).rowStep, colOffset + SlotDirection(slot).colStep));
            }
        }
    }
    return offsets;
}();

// The children's offsets of a state, one per slot.
inline const std::uint8_t* ChildOffsetsOf(std::uint32_t state) {
    const Cell hero = UnpackCell(HeroField(state));
    const Cell monster = UnpackCell(MonsterField(state));
    return &ChildOffsets[ParentRow(hero.row - monster.row, hero.col - monster.col)];
}

}  // namespace vg::child_steps
