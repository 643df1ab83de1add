// How board pixels reach the screen at a zoom: each one a square of a whole number of device pixels.
#pragma once

#include "board/BoardView.h"

namespace vg::ui {

inline constexpr int MinZoom = 1;
inline constexpr int MaxZoom = 4;

// The board at a zoom, from the canvas's corner: at a fractional ratio the nearest whole number of device pixels
// a board pixel, and one at least.
BoardView ZoomView(int zoom, qreal devicePixelRatio);

}  // namespace vg::ui
