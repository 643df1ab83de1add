// The graph is explored as the solver searches: the same reply table, the same steps, the same order.
#include "analysis/PositionGraph.h"

#include <algorithm>
#include <bit>

#include "model/UninitializedArray.h"
#include "solver/ChildSteps.h"
#include "solver/MonsterReplies.h"
#include "solver/PackedState.h"
#include "solver/StartPosition.h"

namespace vg {

namespace {

std::size_t StateCount(Dimensions dims) {
    const Cell last{dims.rowCount - 1, dims.colCount - 1};
    return static_cast<std::size_t>(PackState(last, last)) + 1;
}

template <typename Visit>
void ForEachCaughtState(Dimensions dims, Visit&& visit) {
    for (int row = 0; row < dims.rowCount; ++row) {
        for (int col = 0; col < dims.colCount; ++col) visit(PackState({row, col}, {row, col}));
    }
}

}  // namespace

void PositionGraph::Build(const Lattice& board, Dimensions dims) {
    const auto cellCount = static_cast<std::size_t>(dims.rowCount * dims.colCount);
    Reserve(StateCount(dims), cellCount * cellCount);
    // Only what the last board set is reset, so that a small board costs little after a large one.
    for (std::uint32_t position = 0; position < size_; ++position) numbers_[states_[position]] = Unseen;
    ForEachCaughtState(lastDims_, [this](std::uint32_t state) { numbers_[state] = Unseen; });
    ForEachCaughtState(dims, [this](std::uint32_t state) { numbers_[state] = NoPosition; });
    lastDims_ = dims;
    Explore(board, dims);
}

void PositionGraph::Reserve(std::size_t stateCount, std::size_t positionCount) {
    if (stateCapacity_ < stateCount) {
        numbers_ = UninitializedArray<std::uint32_t>(stateCount);
        std::fill_n(numbers_.get(), stateCount, Unseen);
        stateCapacity_ = stateCount;
        size_ = 0;
        lastDims_ = {0, 0};
    }
    if (positionCapacity_ < positionCount) {
        states_ = UninitializedArray<std::uint32_t>(positionCount);
        parents_ = UninitializedArray<std::uint32_t>(positionCount);
        next_ = UninitializedArray<std::uint32_t>(positionCount * SolverSlotCount);
        exitSlots_ = UninitializedArray<std::uint8_t>(positionCount);
        // The old states went with the old arrays, so their numbers are reset here.
        std::fill_n(numbers_.get(), stateCapacity_, Unseen);
        positionCapacity_ = positionCount;
        size_ = 0;
        lastDims_ = {0, 0};
    }
}

// Breadth first from the start; a position's moves are numbered as they are met, new positions last.
void PositionGraph::Explore(const Lattice& board, Dimensions dims) {
    const StartPosition start = FindStart(board, dims);
    const OpenSlots open(board, dims, UnpackCell(start.exit));
    MonsterReplies replies(board);
    numbers_[start.state] = 0;
    states_[0] = start.state;
    parents_[0] = 0;
    std::uint32_t tail = 1;
    for (std::uint32_t head = 0; head < tail; ++head) {
        const std::uint32_t state = states_[head];
        const std::uint32_t monster = MonsterField(state);
        const std::uint8_t* const childOffsets = child_steps::ChildOffsetsOf(state);
        const unsigned mask = open.Of(HeroField(state));
        std::uint32_t* const next = &next_[static_cast<std::size_t>(head) * SolverSlotCount];
        std::fill_n(next, SolverSlotCount, NoPosition);
        unsigned moves = OpenSlots::Moves(mask);
        const unsigned exitSlotPlusOne = OpenSlots::ExitSlotPlusOne(mask);
        if (exitSlotPlusOne != 0) moves &= ~(1u << (exitSlotPlusOne - 1));
        // A step onto the monster leads nowhere, even onto the exit.
        exitSlots_[head] = static_cast<std::uint8_t>(start.exit != monster ? exitSlotPlusOne : 0);
        for (; moves != 0; moves &= moves - 1) {
            const auto slot = static_cast<unsigned>(std::countr_zero(moves));
            const std::uint32_t child =
                state + child_steps::HeroSteps[slot] +
                AsMonsterStep(static_cast<std::uint32_t>(replies.Reply(monster, childOffsets[slot])));
            std::uint32_t number = numbers_[child];
            if (number == Unseen) {
                number = tail++;
                numbers_[child] = number;
                states_[number] = child;
                parents_[number] = head << SlotBits | slot;
            }
            next[slot] = number;
        }
    }
    size_ = tail;
}

}  // namespace vg
