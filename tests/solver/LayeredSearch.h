// The reference solver: the search tree grown layer by layer and walked recursively, node by node, with layers counted
// as the game reports them.
#pragma once

#include "model/Boards.h"
#include "model/MoveList.h"

namespace vg::reference {

struct LayeredOutcome {
    int searchNodeCount = 0;
    int searchDepth = 0;
    int limit = 0;  // the first depth limit at which a walk reached an exit, or SearchDepth + 1
    MoveList path;
};

// Needs exactly one hero, one monster and one exit, and a board that keeps the hero on the grid.
LayeredOutcome LayeredSearch(const Lattice& board, Dimensions dims);

}  // namespace vg::reference
