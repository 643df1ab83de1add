// The hero's walking distance to the exit with the monster taken away: what the walls alone demand.
#pragma once

#include <optional>

#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

// The fewest steps from one cell to another through open slots; nullopt when the walls part them.
std::optional<int> MazeDistance(const Lattice& board, Dimensions dims, Cell from, Cell to);

}  // namespace vg
