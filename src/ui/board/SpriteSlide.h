// The path of a sliding sprite: one corner per frame, one pixel apart, from the source cell to its neighbour.
#pragma once

#include <QPoint>
#include <vector>

#include "model/Lattice.h"

namespace vg::ui {

// 21 corners for neighbouring cells; the first and the last lie over the discs of the two cells.
std::vector<QPoint> SlideCorners(Cell from, Cell to);

}  // namespace vg::ui
