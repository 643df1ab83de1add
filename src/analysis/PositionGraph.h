// Every position reachable from a labyrinth's start, as one bit per packed state; moves and the moves into a
// position are worked out from the rules when asked instead of being stored.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/MonsterOrigins.h"
#include "model/Geometry.h"
#include "model/Lattice.h"
#include "solver/ChildSteps.h"
#include "solver/MonsterReplies.h"
#include "solver/OpenSlots.h"
#include "solver/PackedState.h"

namespace vg {

// A position is the hero's and the monster's cells with the hero inside and not caught; the monster's
// reply is decided by the rules, so each move leads to one position and the game is a graph of
// positions with up to five moves each. A position's number is its rank among the positions in packed
// state order, so that the positions round one another lie near one another in every array by number.
class PositionGraph {
public:
    // A move that is blocked, steps onto the monster or is answered by a catch: it leads to no position.
    static constexpr std::uint32_t NoPosition = UINT32_MAX;

    // Precondition: RefuseUnsolvable returned nullopt. The memory is kept for the next board.
    void Build(const Lattice& board, Dimensions dims);

    std::uint32_t Size() const { return size_; }
    std::uint32_t Start() const { return start_; }
    std::uint32_t State(std::uint32_t position) const { return states_[position]; }

    // The position a move leads to, by the move's solver slot; the move onto the exit leads to none.
    std::uint32_t Next(std::uint32_t position, unsigned slot) const {
        const std::uint32_t state = states_[position];
        const unsigned mask = open_->Of(HeroField(state));
        if ((OpenSlots::Moves(mask) >> slot & 1u) == 0 || OpenSlots::ExitSlotPlusOne(mask) == slot + 1)
            return NoPosition;
        const std::uint32_t child = state + child_steps::HeroSteps[slot] +
                                    AsMonsterStep(static_cast<std::uint32_t>(replies_->Known(
                                        MonsterField(state), child_steps::ChildOffsetsOf(state)[slot])));
        return HeroField(child) == MonsterField(child) ? NoPosition : Number(child);
    }

    // The slot of the move onto the exit plus one, or 0 when the exit is not one move away.
    unsigned ExitSlotPlusOne(std::uint32_t position) const {
        const std::uint32_t state = states_[position];
        if (MonsterField(state) == exit_) return 0;  // a step onto the monster leads nowhere, even onto the exit
        return OpenSlots::ExitSlotPlusOne(open_->Of(HeroField(state)));
    }

    // Calls visit(before, its state) for each other position with a move into the position of this state, once
    // for each such move. The hero came from a neighbour open towards his cell or passed; the monster from a cell
    // whose reply to the hero's cell brought it here.
    template <typename Visit>
    void ForEachPredecessor(std::uint32_t state, Visit&& visit) {
        const std::uint32_t hero = HeroField(state);
        const unsigned origins = origins_.Of(MonsterField(state), hero, *replies_);
        const unsigned heroMoves = OpenSlots::Moves(open_->Of(hero));
        for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
            // The move from the hero's cell the other way: left for right, up for down, a pass for a pass.
            const unsigned back = slot == SlotMovePass ? slot : slot ^ 1u;
            if ((heroMoves >> back & 1u) == 0) continue;
            const std::uint32_t heroBefore = state - child_steps::HeroSteps[slot];
            for (unsigned from = origins; from != 0; from &= from - 1) {
                const std::uint32_t before =
                    heroBefore - AsMonsterStep(monster_origins::Steps[static_cast<unsigned>(std::countr_zero(from))]);
                if (before < stateCount_ && before != state && Met(before)) visit(Number(before), before);
            }
        }
    }

private:
    struct FreeMemory {
        void operator()(std::uint32_t* memory) const { std::free(memory); }
    };
    using Block = std::unique_ptr<std::uint32_t[], FreeMemory>;  // from malloc, so that it can grow by realloc

    static constexpr unsigned WordBits = 64;

    bool Met(std::uint32_t state) const { return (met_[state / WordBits] >> (state % WordBits) & 1u) != 0; }
    // Precondition: Met(state).
    std::uint32_t Number(std::uint32_t state) const {
        const std::uint64_t below = (std::uint64_t{1} << (state % WordBits)) - 1;
        return metBefore_[state / WordBits] + BitCount(met_[state / WordBits] & below);
    }
    // Written out, as a processor without a counting instruction would call a library for std::popcount.
    static std::uint32_t BitCount(std::uint64_t bits) {
        bits -= bits >> 1 & 0x5555555555555555u;
        bits = (bits & 0x3333333333333333u) + (bits >> 2 & 0x3333333333333333u);
        bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fu;
        return static_cast<std::uint32_t>((bits * 0x0101010101010101u) >> 56);
    }

    void Forget(Dimensions dims);
    void Reserve(std::size_t positionCount);
    void Explore(const Lattice& board, Dimensions dims);
    void NumberPositions();

    // By packed state: whether the start reaches it; and by word of those bits, the positions met in the
    // words before. Only the words the board's states use are cleared for it.
    std::vector<std::uint64_t> met_;
    std::vector<std::uint32_t> metBefore_;
    std::uint32_t stateCount_ = 0;

    // By position: its packed state. The search's queue first, in breadth-first order, then sorted by
    // reading the bits. Grown as positions are met, and kept for the next board.
    Block states_;
    std::size_t positionCapacity_ = 0;
    std::uint32_t size_ = 0;
    std::uint32_t start_ = 0;
    std::uint32_t startState_ = 0;

    std::uint32_t exit_ = 0;  // the exit cell's field
    std::optional<OpenSlots> open_;
    std::optional<MonsterReplies> replies_;
    MonsterOrigins origins_;
};

}  // namespace vg
