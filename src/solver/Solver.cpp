// The shortest-escape search: a first-in, first-out breadth-first search over flat arrays.
//
// Moves are tried in the slot order left, right, up, down, pass and every state goes to the first
// node that reaches it, so the queue meets the nodes of each depth in the same order as a layer-by-
// layer walk of the search tree, and the first exit node created ends the first shortest escape.
#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <new>
#include <vector>

#include "model/UninitializedArray.h"
#include "solver/ChildSteps.h"
#include "solver/MonsterReplies.h"
#include "solver/OpenSlots.h"
#include "solver/PackedState.h"
#include "solver/StartPosition.h"

namespace vg {

namespace {

using child_steps::ChildOffsetsOf;
using child_steps::HeroSteps;

// A queue entry's parent field: the parent's queue index and, in the low bits, the slot of the move.
constexpr int SlotBits = 3;

using QueuedNode = SolverWorkspace::QueuedNode;

class Search {
public:
    Search(const Lattice& board, Dimensions dims, std::uint64_t* visited, QueuedNode* queue)
        : start_(FindStart(board, dims)),
          open_(board, dims, UnpackCell(start_.exit)),
          replies_(board),
          visited_(visited),
          queue_(queue) {
        MarkCaughtVisited(dims);
    }

    SolverOutcome Run(SearchExtent extent) {
        SolverOutcome outcome;
        // The start is queued without a visited mark, so it can be reached once more later.
        queue_[0] = {start_.state, 0};
        std::uint32_t head = 0;
        std::uint32_t tail = 1;
        int deepest = 0;
        // The first exit node created ends the first shortest escape, so nothing after it can change the path.
        const auto done = [this, extent] { return extent == SearchExtent::FirstEscape && exitNodeCount_ > 0; };
        // One pass per depth: the nodes queued before it began are that depth's.
        for (int depth = 0; head < tail && !done(); ++depth) {
            const std::uint32_t layerEnd = tail;
            const int exitsBefore = exitNodeCount_;
            for (; head < layerEnd && !done(); ++head) Expand(head, tail);
            if (tail != layerEnd || exitNodeCount_ != exitsBefore) deepest = depth + 1;
        }
        outcome.searchNodeCount = static_cast<int>(tail);
        outcome.searchDepth = deepest + 1;
        outcome.escaped = exitNodeCount_ > 0;
        if (outcome.escaped) outcome.path = PathTo(exitLink_);
        return outcome;
    }

private:
    // No node ever has the monster on the hero's cell, so these states can be marked visited up
    // front: a catch and a step onto the monster then fail the same test as a repeated state.
    void MarkCaughtVisited(Dimensions dims) {
        for (int row = 0; row < dims.rowCount; ++row) {
            for (int col = 0; col < dims.colCount; ++col) {
                const std::uint32_t caught = PackState({row, col}, {row, col});
                visited_[caught / 64] |= std::uint64_t{1} << (caught % 64);
            }
        }
    }

    // Queues the node's children and counts its exit node. Only the rare cases branch: a child is
    // written to the queue in any case and kept only when its state is new, so that nothing waits
    // on a guess about the visited table.
    void Expand(std::uint32_t index, std::uint32_t& tail) {
        const std::uint32_t state = queue_[index].state;
        const std::uint32_t monster = MonsterField(state);
        const std::uint8_t* const childOffsets = ChildOffsetsOf(state);
        const unsigned mask = open_.Of(HeroField(state));
        unsigned moves = OpenSlots::Moves(mask);
        if (const unsigned exitSlotPlusOne = OpenSlots::ExitSlotPlusOne(mask)) {
            const unsigned slot = exitSlotPlusOne - 1;
            moves &= ~(1u << slot);
            // A step onto the monster creates nothing, even onto the exit.
            if (start_.exit != monster) {
                if (exitNodeCount_ == 0) exitLink_ = index << SlotBits | slot;
                ++exitNodeCount_;
            }
        }
        for (; moves != 0; moves &= moves - 1) {
            const auto slot = static_cast<unsigned>(std::countr_zero(moves));
            // A step onto the monster or a catch gives a state marked visited from the start, so
            // setting the bit in any case changes only a new state's.
            const std::uint32_t child =
                state + HeroSteps[slot] +
                AsMonsterStep(static_cast<std::uint32_t>(replies_.Reply(monster, childOffsets[slot])));
            std::uint64_t& word = visited_[child / 64];
            const std::uint64_t bit = std::uint64_t{1} << (child % 64);
            const bool fresh = (word & bit) == 0;
            word |= bit;
            queue_[tail] = {child, index << SlotBits | slot};
            tail += fresh ? 1 : 0;
        }
    }

    // Follows the parent links from the exit node's back to the start, the queue's first node.
    MoveList PathTo(std::uint32_t link) const {
        std::vector<MoveCode> reversed;
        for (;;) {
            reversed.push_back(SlotCodes[link & ((1u << SlotBits) - 1)]);
            const std::uint32_t parent = link >> SlotBits;
            if (parent == 0) break;
            link = queue_[parent].parent;
        }
        MoveList path;
        std::for_each(reversed.rbegin(), reversed.rend(), [&path](MoveCode code) { path.AppendMove(code); });
        return path;
    }

    const StartPosition start_;
    const OpenSlots open_;
    MonsterReplies replies_;
    std::uint64_t* const visited_;
    QueuedNode* const queue_;
    int exitNodeCount_ = 0;
    std::uint32_t exitLink_ = 0;  // the first exit node's
};

}  // namespace

SolverOutcome SolverWorkspace::Solve(const Lattice& board, Dimensions dims, SearchExtent extent) {
    assert(!RefuseUnsolvable(board, dims));
    // Every queued node but the start holds a state of its own, and one more entry takes the write
    // of a last child that is then dropped.
    const auto cellCount = static_cast<std::size_t>(dims.rowCount * dims.colCount);
    const Cell lastCell{dims.rowCount - 1, dims.colCount - 1};
    const std::size_t wordCount = PackState(lastCell, lastCell) / 64 + 1;
    Reserve(wordCount, cellCount * cellCount + 2);
    std::memset(visited_.get(), 0, visitedDirty_ * sizeof(std::uint64_t));
    visitedDirty_ = wordCount;
    return Search(board, dims, visited_.get(), queue_.get()).Run(extent);
}

void SolverWorkspace::Reserve(std::size_t wordCount, std::size_t nodeCount) {
    if (visitedCapacity_ < wordCount) {
        // Fresh zeroed memory costs nothing until a page is touched, so the table is never cleared here.
        visited_.reset(static_cast<std::uint64_t*>(std::calloc(wordCount, sizeof(std::uint64_t))));
        if (!visited_) throw std::bad_alloc();
        visitedCapacity_ = wordCount;
        visitedDirty_ = 0;
    }
    if (queueCapacity_ < nodeCount) {
        queue_ = UninitializedArray<QueuedNode>(nodeCount);
        queueCapacity_ = nodeCount;
    }
}

SolverOutcome SolveBoard(const Lattice& board, Dimensions dims) { return SolverWorkspace().Solve(board, dims); }

}  // namespace vg
