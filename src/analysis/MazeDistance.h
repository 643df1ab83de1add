// The hero's walking distances with the monster taken away: what the walls alone demand.
#pragma once

#include <optional>
#include <vector>

#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

// The fewest steps from one cell to every cell of the grid through open slots, by row and column
// (index row * colCount + col); -1 where the walls part them from it.
std::vector<int> WalkDistances(const Lattice& board, Dimensions dims, Cell from);

// The fewest steps from one cell to another through open slots; nullopt when the walls part them.
std::optional<int> MazeDistance(const Lattice& board, Dimensions dims, Cell from, Cell to);

}  // namespace vg
