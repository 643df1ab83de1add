// The graph is explored as the solver searches: the same reply table, the same steps, the same order.
#include "analysis/PositionGraph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>

#include "solver/ChildSteps.h"
#include "solver/MonsterReplies.h"
#include "solver/StartPosition.h"

namespace vg {

namespace {

// Enough for most boards of the pack at once; a larger graph doubles from here.
constexpr std::size_t FirstPositionCapacity = 4096;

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

// The cells a piece can walk to from its own through open slots, itself included.
std::size_t ReachableCells(const OpenSlots& open, std::uint32_t from) {
    std::array<bool, CellMask + 1> seen{};
    std::array<std::uint32_t, CellMask + 1> stack{};
    std::size_t count = 0;
    std::size_t top = 0;
    stack[top++] = from;
    seen[from] = true;
    while (top > 0) {
        const std::uint32_t field = stack[--top];
        ++count;
        for (unsigned moves = OpenSlots::Moves(open.Of(field)) & ~(1u << SlotMovePass); moves != 0;
             moves &= moves - 1) {
            const std::uint32_t next = field + child_steps::HeroSteps[static_cast<unsigned>(std::countr_zero(moves))];
            if (seen[next]) continue;
            seen[next] = true;
            stack[top++] = next;
        }
    }
    return count;
}

}  // namespace

void PositionGraph::Build(const Lattice& board, Dimensions dims) {
    Forget(dims);
    Explore(board, dims);
    ListPredecessors();
}

// Only what the last board set is reset, so that a small board costs little after a large one.
void PositionGraph::Forget(Dimensions dims) {
    if (const std::size_t stateCount = StateCount(dims); stateCapacity_ < stateCount) {
        numbers_.reset(static_cast<std::uint32_t*>(std::calloc(stateCount, sizeof(std::uint32_t))));
        if (!numbers_) throw std::bad_alloc();
        stateCapacity_ = stateCount;
        size_ = 0;
        lastDims_ = {0, 0};
    }
    for (std::uint32_t position = 0; position < size_; ++position) numbers_[states_[position]] = Unseen;
    ForEachCaughtState(lastDims_, [this](std::uint32_t state) { numbers_[state] = Unseen; });
    ForEachCaughtState(dims, [this](std::uint32_t state) { numbers_[state] = Caught; });
    lastDims_ = dims;
    size_ = 0;
}

// The arrays keep what they hold, so that the search can grow them as it goes. They grow by realloc, which moves a
// large block's pages to their new place without copying them where the system can.
void PositionGraph::Reserve(std::size_t positionCount) {
    if (positionCapacity_ >= positionCount) return;
    const auto grown = [positionCount](Block& array, std::size_t perPosition) {
        void* const larger = std::realloc(array.get(), (positionCount * perPosition + 2) * sizeof(std::uint32_t));
        if (larger == nullptr) throw std::bad_alloc();
        static_cast<void>(array.release());
        array.reset(static_cast<std::uint32_t*>(larger));
    };
    grown(states_, 1);
    grown(next_, SolverSlotCount);
    grown(firstPredecessor_, 1);
    positionCapacity_ = positionCount;
}

// Breadth first from the start; a position's moves are numbered as they are met, new positions last.
// Each position's moves in are counted two entries on in firstPredecessor_, which ListPredecessors
// turns into the lists' starts.
void PositionGraph::Explore(const Lattice& board, Dimensions dims) {
    const StartPosition start = FindStart(board, dims);
    exit_ = start.exit;
    open_.emplace(board, dims, UnpackCell(start.exit));
    // The hero and the monster keep to the cells the walls let each reach, so no more positions than pairs of those
    // cells can be met. The arrays start small and double as positions come, up to that bound: memory follows the
    // graph, in a browser too, whose memory is taken whole as it grows. Memory kept from an earlier board grows only
    // when this one needs more.
    const std::size_t bound =
        ReachableCells(*open_, HeroField(start.state)) * ReachableCells(*open_, MonsterField(start.state));
    if (positionCapacity_ == 0) Reserve(std::min(bound, FirstPositionCapacity));
    MonsterReplies replies(board);
    const auto meet = [this, bound](std::uint32_t state) {
        if (size_ == positionCapacity_)
            Reserve(std::max<std::size_t>(std::min(2 * positionCapacity_, bound), size_ + 1));
        states_[size_] = state;
        firstPredecessor_[size_ + 2] = 0;
        numbers_[state] = ++size_;
    };
    firstPredecessor_[0] = 0;
    firstPredecessor_[1] = 0;
    meet(start.state);
    for (std::uint32_t head = 0; head < size_; ++head) {
        const std::uint32_t state = states_[head];
        const std::uint32_t monster = MonsterField(state);
        const std::uint8_t* const childOffsets = child_steps::ChildOffsetsOf(state);
        const unsigned mask = open_->Of(HeroField(state));
        const std::size_t next = static_cast<std::size_t>(head) * SolverSlotCount;
        std::fill_n(&next_[next], SolverSlotCount, NoPosition);
        unsigned moves = OpenSlots::Moves(mask);
        if (const unsigned exitSlotPlusOne = OpenSlots::ExitSlotPlusOne(mask); exitSlotPlusOne != 0)
            moves &= ~(1u << (exitSlotPlusOne - 1));
        for (; moves != 0; moves &= moves - 1) {
            const auto slot = static_cast<unsigned>(std::countr_zero(moves));
            const std::uint32_t child =
                state + child_steps::HeroSteps[slot] +
                AsMonsterStep(static_cast<std::uint32_t>(replies.Reply(monster, childOffsets[slot])));
            if (numbers_[child] == Unseen) meet(child);
            if (numbers_[child] == Caught) continue;
            next_[next + slot] = numbers_[child] - 1;
            // A move back into the same position, a pass beside a monster held by walls, leads nowhere
            // new, so the backward walk and the parents have no use for it.
            if (numbers_[child] - 1 != head) ++firstPredecessor_[numbers_[child] + 1];
        }
    }
}

// The counts are summed so that each position's entry one on holds its list's start; each list is
// filled through that entry, which ends as the next list's start. Positions are taken in rising order,
// so each list comes out in rising order.
void PositionGraph::ListPredecessors() {
    for (std::size_t i = 2; i <= static_cast<std::size_t>(size_) + 1; ++i)
        firstPredecessor_[i] += firstPredecessor_[i - 1];
    const std::size_t moves = firstPredecessor_[size_ + 1];
    if (predecessorCapacity_ < moves) {
        predecessors_.reset(new std::uint32_t[moves]);
        predecessorCapacity_ = moves;
    }
    for (std::uint32_t position = 0; position < size_; ++position) {
        for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
            const std::uint32_t next = Next(position, slot);
            if (next != NoPosition && next != position) predecessors_[firstPredecessor_[next + 1]++] = position;
        }
    }
}

}  // namespace vg
