// Rounding to whole device pixels keeps the pictures' one-pixel lines crisp on 1.25 or 1.5 screens.
#include "board/BoardScale.h"

#include <algorithm>
#include <cmath>

namespace vg::ui {

namespace {

int Floor(qreal value) { return static_cast<int>(std::floor(value)); }
int Ceil(qreal value) { return static_cast<int>(std::ceil(value)); }

// A pointer on a device pixel's edge arrives as a logical position that maps back a hair short of it.
constexpr qreal EdgeTolerance = 1e-6;

}  // namespace

BoardScale::BoardScale(int zoom, qreal devicePixelRatio)
    : devicePixels_(std::max(1, static_cast<int>(std::lround(zoom * devicePixelRatio)))), ratio_(devicePixelRatio) {}

// Whole device pixels divided by the ratio: exact wherever the logical edge is a whole number.
qreal BoardScale::ToLogical(int boardPixels) const { return boardPixels * devicePixels_ / ratio_; }

QSize BoardScale::ToLogical(QSize boardSize) const {
    return {Ceil(ToLogical(boardSize.width())), Ceil(ToLogical(boardSize.height()))};
}

QRect BoardScale::ToLogical(QRect boardArea) const {
    return QRect(QPoint(Floor(ToLogical(boardArea.left())), Floor(ToLogical(boardArea.top()))),
                 QPoint(Ceil(ToLogical(boardArea.right() + 1)) - 1, Ceil(ToLogical(boardArea.bottom() + 1)) - 1));
}

QPoint BoardScale::ToBoard(QPointF logical) const {
    const auto board = [this](qreal value) { return Floor(value * ratio_ / devicePixels_ + EdgeTolerance); };
    return {board(logical.x()), board(logical.y())};
}

}  // namespace vg::ui
