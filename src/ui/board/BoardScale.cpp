// Rounding to whole device pixels keeps the pictures' one-pixel lines crisp on 1.25 or 1.5 screens.
#include "board/BoardScale.h"

#include <algorithm>
#include <cmath>

namespace vg::ui {

BoardView ZoomView(int zoom, qreal devicePixelRatio) {
    const int devicePixels = std::max(1, static_cast<int>(std::lround(zoom * devicePixelRatio)));
    return {static_cast<qreal>(devicePixels), QPoint(0, 0), devicePixelRatio};
}

}  // namespace vg::ui
