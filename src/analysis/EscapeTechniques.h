// The techniques the first shortest escape uses, and its longest run of moves without a decision.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/EscapeDistances.h"
#include "analysis/PositionGraph.h"
#include "analysis/PuzzleFigures.h"
#include "analysis/Technique.h"

namespace vg {

// The first shortest escape with what the analysis knows of the positions round it.
struct EscapeLine {
    const PositionGraph& graph;
    std::span<const std::uint32_t> along;     // its positions, the start first; the last one steps onto the exit
    std::span<const unsigned> slots;          // by position of it: the slot of its move
    std::span<const PositionEscape> escapes;  // by position
    std::span<const int> walkToExit;          // by a cell's field: its walk to the exit with the monster taken away
};

// Each use in step order, the uses of one step in Technique's order (docs/RATING.md defines them).
std::vector<TechniqueUse> FindTechniques(const EscapeLine& line);

// The most moves in a row of an escape of `escape` moves made from positions that are no decision.
int LongestPlainRun(std::span<const DecisionPoint> decisions, int escape);

}  // namespace vg
