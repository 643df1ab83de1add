// A slide runs along one axis; the other coordinate stays on the source cell's disc.
#include "board/SpriteSlide.h"

#include "model/Geometry.h"

namespace vg::ui {

namespace {
constexpr int DiscInset = 2;  // from a cell picture's corner to its disc
}  // namespace

std::vector<QPoint> SlideCorners(Cell from, Cell to) {
    std::vector<QPoint> corners;
    const bool horizontal = from.row == to.row;
    const int start = CellPitch * (horizontal ? from.col : from.row) + 1;
    const int end = CellPitch * (horizontal ? to.col : to.row) + 1;
    const int step = end >= start ? 1 : -1;
    const int across = CellPitch * (horizontal ? from.row : from.col) + 1 + DiscInset;
    for (int p = start;; p += step) {
        corners.push_back(horizontal ? QPoint(p + DiscInset, across) : QPoint(across, p + DiscInset));
        if (p == end) break;
    }
    return corners;
}

}  // namespace vg::ui
