// The shortest-escape search over (hero cell, monster cell) states, independent of any game object.
#pragma once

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

}  // namespace vg
