// The shortest-escape search over (hero cell, monster cell) states, independent of any game object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"
#include "texts/Message.h"

namespace vg {

struct SolverOutcome {
    int searchNodeCount = 0;  // nodes expanded; exit nodes are never expanded
    int searchDepth = 0;      // one more than the deepest node's depth, exit nodes included
    bool escaped = false;     // an escape exists
    MoveList path;            // the first shortest escape; empty when none
};

// nullopt when the board holds exactly one hero, one monster and one exit (whole grid scan);
// otherwise a message saying what is wrong.
std::optional<Message> RefuseUnsolvable(const Lattice& board, Dimensions dims);

// How far a search goes: the whole reachable tree, whose figures the game shows, or only up to the
// first exit node, which is all a caller needs that wants the escape alone.
enum class SearchExtent { WholeTree, FirstEscape };

// Precondition: RefuseUnsolvable returned nullopt.
SolverOutcome SolveBoard(const Lattice& board, Dimensions dims);

// The search's memory, kept between solves so that a caller solving many boards (the generator)
// pays for fresh pages only once.
class SolverWorkspace {
public:
    // Same contract as SolveBoard. With FirstEscape the escape found is the same, but the node count
    // and the depth describe only the part searched.
    SolverOutcome Solve(const Lattice& board, Dimensions dims, SearchExtent extent = SearchExtent::WholeTree);

    // One queued search node: the hero's and the monster's cells after the move that led to it, as
    // one packed state, and the link back to the node that created it (its queue index above the
    // slot of that move), so that the path is read back without any table indexed by state.
    struct QueuedNode {
        std::uint32_t state;
        std::uint32_t parent;
    };

private:
    struct FreeDeleter {
        void operator()(void* memory) const { std::free(memory); }
    };

    void Reserve(std::size_t wordCount, std::size_t nodeCount);

    // One bit per (hero cell, monster cell), set once a node holds that state: 128 KiB on the
    // largest board, small enough to stay in the second-level cache where children are looked up.
    std::unique_ptr<std::uint64_t[], FreeDeleter> visited_;
    std::size_t visitedCapacity_ = 0;  // in words
    std::size_t visitedDirty_ = 0;     // words the last solve may have set
    std::unique_ptr<QueuedNode[]> queue_;
    std::size_t queueCapacity_ = 0;
};

}  // namespace vg
