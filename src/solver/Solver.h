// The shortest-escape search over (hero cell, monster cell) states, independent of any game object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "model/Board.h"
#include "model/MoveList.h"

namespace vg {

struct SolverOutcome {
    int searchNodeCount = 0;  // nodes expanded; exit nodes are never expanded
    int searchDepth = 0;      // one more than the deepest node's depth, exit nodes included
    bool escaped = false;     // an escape exists
    MoveList path;            // the first shortest escape; empty when none
};

// nullopt when the board holds exactly one hero, one monster and one exit (whole grid scan);
// otherwise a message saying what is wrong.
std::optional<std::string> RefuseUnsolvable(const Lattice& board, Dimensions dims);

// Precondition: RefuseUnsolvable returned nullopt.
SolverOutcome SolveBoard(const Lattice& board, Dimensions dims);

// The search's memory, kept between solves so that a caller solving many boards (the generator)
// pays for fresh pages only once.
class SolverWorkspace {
public:
    // Same contract as SolveBoard.
    SolverOutcome Solve(const Lattice& board, Dimensions dims);

    // One queued search node: the hero's and the monster's cells after the move that led to it.
    struct QueuedState {
        std::uint8_t heroRow, heroCol, monsterRow, monsterCol;
    };

private:
    struct FreeDeleter {
        void operator()(void* memory) const { std::free(memory); }
    };

    void Reserve(std::size_t stateCount);

    // One byte per (hero cell, monster cell): 0 until a node holds that state, then how the node
    // was reached (the move and the monster's displacement), which is its parent link.
    std::unique_ptr<std::uint8_t[], FreeDeleter> visited_;
    std::size_t visitedCapacity_ = 0;
    std::size_t visitedDirty_ = 0;  // bytes the last solve may have set
    std::unique_ptr<QueuedState[]> queue_;
    std::size_t queueCapacity_ = 0;
};

}  // namespace vg
