// Strokes held to one wall line: the line chosen from the first pixels of the drag, a turn only once the pointer
// strays more than half a cell from it, and no slot counted right next to a post.
#include "editor/StrokePath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Geometry.h"

namespace vg {

namespace {

// A drag may leave the board on any side, so pixels below zero round down like the others.
int FloorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    return value % divisor != 0 && value < 0 ? quotient - 1 : quotient;
}

// Pixels 20k - 9 to 20k + 10 lie at most 9.5 px from line k; a pixel more than half a cell from a line is nearer
// the next one.
int NearestLine(int pixel) { return FloorDiv(pixel + CellPitch / 2 - 1, CellPitch); }

// A slot counts only once the pointer is this many pixels clear of both its posts, so that a stroke that stops or
// turns a little past a post adds no stub beyond it.
constexpr int PostClearance = 5;

std::optional<LatticePos> SlotAlong(LineDirection direction, int index, int along) {
    const int cell = FloorDiv(along - 1, CellPitch);
    const int offset = along - 1 - CellPitch * cell;
    if (offset < PostClearance || offset >= CellPitch - PostClearance) return std::nullopt;
    if (direction == LineDirection::Horizontal) return LatticePos{2 * index, 2 * cell + 1};
    return LatticePos{2 * cell + 1, 2 * index};
}

int AlongOf(LineDirection direction, int x, int y) { return direction == LineDirection::Horizontal ? x : y; }
int AcrossOf(LineDirection direction, int x, int y) { return direction == LineDirection::Horizontal ? y : x; }

LineDirection Crossing(LineDirection direction) {
    return direction == LineDirection::Horizontal ? LineDirection::Vertical : LineDirection::Horizontal;
}

}  // namespace

StrokePath::StrokePath(int pressX, int pressY) : pressX_(pressX), pressY_(pressY), x_(pressX), y_(pressY) {}

StrokePath::Advance StrokePath::MoveTo(int x, int y) {
    Advance advance;
    const int dx = x - x_;
    const int dy = y - y_;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int step = 1; step <= steps; ++step) {
        const int px = x_ + static_cast<int>(std::lround(static_cast<double>(dx) * step / steps));
        const int py = y_ + static_cast<int>(std::lround(static_cast<double>(dy) * step / steps));
        Follow(px, py, advance);
    }
    x_ = x;
    y_ = y;
    return advance;
}

void StrokePath::Follow(int x, int y, Advance& advance) {
    if (!line_) {
        const int dx = std::abs(x - pressX_);
        const int dy = std::abs(y - pressY_);
        // A diagonal says nothing yet; the next pixel will.
        if (std::max(dx, dy) < LockDistance || dx == dy) return;
        const LineDirection direction = dx > dy ? LineDirection::Horizontal : LineDirection::Vertical;
        advance.setOff = true;
        SetOff(direction, NearestLine(AcrossOf(direction, pressX_, pressY_)), AlongOf(direction, pressX_, pressY_),
               advance);
    } else if (NearestLine(AcrossOf(line_->direction, x, y)) != line_->index) {
        // The new line sets off from the post where it crosses the old one.
        const LineDirection turned = Crossing(line_->direction);
        SetOff(turned, NearestLine(AcrossOf(turned, x, y)), CellPitch * line_->index, advance);
    }
    WalkTo(AlongOf(line_->direction, x, y), advance);
}

void StrokePath::SetOff(LineDirection direction, int index, int from, Advance& advance) {
    line_ = Line{direction, index, from};
    Pass(advance);
}

void StrokePath::WalkTo(int along, Advance& advance) {
    while (line_->along != along) {
        line_->along += along > line_->along ? 1 : -1;
        Pass(advance);
    }
}

void StrokePath::Pass(Advance& advance) const {
    const auto slot = SlotAlong(line_->direction, line_->index, line_->along);
    if (slot && (advance.passed.empty() || advance.passed.back() != *slot)) advance.passed.push_back(*slot);
}

}  // namespace vg
