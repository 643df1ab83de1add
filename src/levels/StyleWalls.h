// The walls a generator run starts from, in the layout family it was given.
#pragma once

#include <optional>
#include <vector>

#include "levels/LayoutStyle.h"
#include "levels/SeededRandom.h"
#include "model/Geometry.h"

namespace vg {

// The slots between two interior cells, row by row; the boundary walls are not among them.
std::vector<LatticePos> InnerSlots(Dimensions dims);

// The inner slots that hold a wall. Without a share of walls each family keeps the share its own
// drawing gives (scatter: 40 percent); with one, walls are taken away or added at random to meet it.
// Precondition: the style is not Any.
std::vector<LatticePos> StyleWalls(LayoutStyle style, Dimensions dims, std::optional<int> wallPercent,
                                   SeededRandom& random);

}  // namespace vg
