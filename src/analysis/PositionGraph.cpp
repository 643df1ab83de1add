// The graph is explored as the solver searches: the same reply table, the same steps; only what the
// search meets is kept.
#include "analysis/PositionGraph.h"

#include <algorithm>
#include <array>
#include <new>

#include "solver/StartPosition.h"

namespace vg {

namespace {

// Enough for most boards of the pack at once; a larger graph doubles from here.
constexpr std::size_t FirstPositionCapacity = 4096;

std::uint32_t StateCount(Dimensions dims) {
    const Cell last{dims.rowCount - 1, dims.colCount - 1};
    return PackState(last, last) + 1;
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
    NumberPositions();
}

void PositionGraph::Forget(Dimensions dims) {
    stateCount_ = StateCount(dims);
    const std::size_t words = (stateCount_ + WordBits - 1) / WordBits;
    if (met_.size() < words) {
        met_.resize(words);
        metBefore_.resize(words);
    }
    std::fill_n(met_.begin(), words, 0);
    origins_.Reset(dims);
    size_ = 0;
}

// The array keeps what it holds, so that the search can grow it as it goes. It grows by realloc, which moves a
// large block's pages to their new place without copying them where the system can.
void PositionGraph::Reserve(std::size_t positionCount) {
    if (positionCapacity_ >= positionCount) return;
    void* const larger = std::realloc(states_.get(), positionCount * sizeof(std::uint32_t));
    if (larger == nullptr) throw std::bad_alloc();
    static_cast<void>(states_.release());
    states_.reset(static_cast<std::uint32_t*>(larger));
    positionCapacity_ = positionCount;
}

// Breadth first from the start, the moves in slot order.
void PositionGraph::Explore(const Lattice& board, Dimensions dims) {
    const StartPosition start = FindStart(board, dims);
    exit_ = start.exit;
    open_.emplace(board, dims, UnpackCell(start.exit));
    replies_.emplace(board);
    // The hero and the monster keep to the cells the walls let each reach, so no more positions than pairs of those
    // cells can be met. The array starts small and doubles as positions come, up to that bound: memory follows the
    // graph, in a browser too, whose memory is taken whole as it grows. Memory kept from an earlier board grows only
    // when this one needs more.
    const std::size_t bound =
        ReachableCells(*open_, HeroField(start.state)) * ReachableCells(*open_, MonsterField(start.state));
    if (positionCapacity_ == 0) Reserve(std::min(bound, FirstPositionCapacity));
    const auto meet = [this, bound](std::uint32_t state) {
        if (size_ == positionCapacity_)
            Reserve(std::max<std::size_t>(std::min(2 * positionCapacity_, bound), size_ + 1));
        met_[state / WordBits] |= std::uint64_t{1} << (state % WordBits);
        states_[size_++] = state;
    };
    meet(start.state);
    for (std::uint32_t head = 0; head < size_; ++head) {
        const std::uint32_t state = states_[head];
        const std::uint32_t monster = MonsterField(state);
        const std::uint8_t* const childOffsets = child_steps::ChildOffsetsOf(state);
        const unsigned mask = open_->Of(HeroField(state));
        unsigned moves = OpenSlots::Moves(mask);
        if (const unsigned exitSlotPlusOne = OpenSlots::ExitSlotPlusOne(mask); exitSlotPlusOne != 0)
            moves &= ~(1u << (exitSlotPlusOne - 1));
        for (; moves != 0; moves &= moves - 1) {
            const auto slot = static_cast<unsigned>(std::countr_zero(moves));
            const std::uint32_t child =
                state + child_steps::HeroSteps[slot] +
                AsMonsterStep(static_cast<std::uint32_t>(replies_->Reply(monster, childOffsets[slot])));
            if (HeroField(child) != MonsterField(child) && !Met(child)) meet(child);
        }
    }
    startState_ = start.state;
}

// The bits are read in order, which numbers the positions and lists their states by number over the queue.
void PositionGraph::NumberPositions() {
    const std::size_t words = (stateCount_ + WordBits - 1) / WordBits;
    std::uint32_t position = 0;
    for (std::size_t word = 0; word < words; ++word) {
        metBefore_[word] = position;
        for (std::uint64_t bits = met_[word]; bits != 0; bits &= bits - 1)
            states_[position++] =
                static_cast<std::uint32_t>(word * WordBits) + static_cast<std::uint32_t>(std::countr_zero(bits));
    }
    start_ = Number(startState_);
}

}  // namespace vg
