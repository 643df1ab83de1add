// Every position reachable from a labyrinth's start, with each position's moves and the moves into it,
// in flat arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "solver/OpenSlots.h"
#include "solver/PackedState.h"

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
    unsigned ExitSlotPlusOne(std::uint32_t position) const {
        const std::uint32_t state = states_[position];
        if (MonsterField(state) == exit_) return 0;  // a step onto the monster leads nowhere, even onto the exit
        return OpenSlots::ExitSlotPlusOne(open_->Of(HeroField(state)));
    }

    // The other positions with a move into this one, once for each such move, in rising order.
    std::span<const std::uint32_t> Predecessors(std::uint32_t position) const {
        return {predecessors_.get() + firstPredecessor_[position],
                predecessors_.get() + firstPredecessor_[position + 1]};
    }
    // The position whose move first reached this one, its lowest predecessor; the start's is itself.
    std::uint32_t Parent(std::uint32_t position) const {
        return position == 0 ? 0 : predecessors_[firstPredecessor_[position]];
    }
    // The slot of the move that first reached a position other than the start.
    unsigned ParentSlot(std::uint32_t position) const {
        unsigned slot = 0;
        while (Next(Parent(position), slot) != position) ++slot;
        return slot;
    }

private:
    // By packed state: 0 for a state not met, Caught, or the position's number plus one.
    static constexpr std::uint32_t Unseen = 0;
    static constexpr std::uint32_t Caught = UINT32_MAX;

    struct FreeMemory {
        void operator()(std::uint32_t* memory) const { std::free(memory); }
    };
    using Block = std::unique_ptr<std::uint32_t[], FreeMemory>;  // from malloc, so that it can grow by realloc

    void Forget(Dimensions dims);
    void Reserve(std::size_t positionCount);
    void Explore(const Lattice& board, Dimensions dims);
    void ListPredecessors();

    // Fresh pages come zeroed from the system, so a table of every state the board allows costs only
    // the pages its positions touch. Only the entries of the last board's positions and catches are
    // set, and they are reset before the next board.
    Block numbers_;
    std::size_t stateCapacity_ = 0;
    Dimensions lastDims_{0, 0};

    // By position, grown as positions are met, and kept for the next board.
    Block states_;
    Block next_;  // SolverSlotCount a position: where each slot's move leads
    // The moves turned round, as one block of lists: a position's predecessors lie from its entry of
    // firstPredecessor_ to the next position's.
    Block firstPredecessor_;
    std::size_t positionCapacity_ = 0;
    std::unique_ptr<std::uint32_t[]> predecessors_;
    std::size_t predecessorCapacity_ = 0;
    std::uint32_t size_ = 0;

    std::uint32_t exit_ = 0;  // the exit cell's field
    std::optional<OpenSlots> open_;
};

}  // namespace vg
