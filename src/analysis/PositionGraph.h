// Every position reachable from a labyrinth's start, with each position's moves, in flat arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "solver/OpenSlots.h"

namespace vg {

// A position is the hero's and the monster's cells with the hero inside and not caught; the monster's
// reply is decided by the rules, so each move leads to one position and the game is a graph of
// positions with up to five moves each. The graph is built breadth first in the solver's slot order,
// so that its positions come in the order the solver meets them and its first escape is the solver's.
class PositionGraph {
public:
    // A move that is blocked, steps onto the monster or is answered by a catch: it leads to no position.
    static constexpr std::uint32_t NoPosition = UINT32_MAX;

    // Precondition: RefuseUnsolvable returned nullopt. The memory is kept for the next board.
    void Build(const Lattice& board, Dimensions dims);

    // Positions are numbered from 0, the start, in breadth-first order.
    std::uint32_t Size() const { return size_; }
    std::uint32_t State(std::uint32_t position) const { return states_[position]; }
    // The position a move leads to, by the move's solver slot; the move onto the exit leads to none.
    std::uint32_t Next(std::uint32_t position, unsigned slot) const {
        return next_[static_cast<std::size_t>(position) * SolverSlotCount + slot];
    }
    // The slot of the move onto the exit plus one, or 0 when the exit is not one move away.
    unsigned ExitSlotPlusOne(std::uint32_t position) const { return exitSlots_[position]; }
    // The position whose move first reached this one, and that move's slot; the start's parent is itself.
    std::uint32_t Parent(std::uint32_t position) const { return parents_[position] >> SlotBits; }
    unsigned ParentSlot(std::uint32_t position) const { return parents_[position] & ((1u << SlotBits) - 1); }

private:
    static constexpr std::uint32_t Unseen = UINT32_MAX - 1;
    static constexpr int SlotBits = 3;

    void Reserve(std::size_t stateCount, std::size_t positionCount);
    void Explore(const Lattice& board, Dimensions dims);

    // By packed state: the position holding it, Unseen, or NoPosition for a catch. Only the entries of
    // the last board's positions and catches are set, and they are reset before the next board.
    std::unique_ptr<std::uint32_t[]> numbers_;
    std::size_t stateCapacity_ = 0;
    Dimensions lastDims_{0, 0};

    std::unique_ptr<std::uint32_t[]> states_;
    std::unique_ptr<std::uint32_t[]> parents_;  // the first parent's number above its move's slot
    std::unique_ptr<std::uint32_t[]> next_;
    std::unique_ptr<std::uint8_t[]> exitSlots_;
    std::size_t positionCapacity_ = 0;
    std::uint32_t size_ = 0;
};

}  // namespace vg
