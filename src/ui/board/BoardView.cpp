// The offset is a whole number of device pixels, so that a whole scale keeps every board pixel on whole device
// pixels wherever the board is centred.
#include "board/BoardView.h"

#include <algorithm>
#include <cmath>

namespace vg::ui {

namespace {

int Floor(qreal value) { return static_cast<int>(std::floor(value)); }
int Ceil(qreal value) { return static_cast<int>(std::ceil(value)); }

// A pointer on a device pixel's edge arrives as a logical position that maps back a hair short of it.
constexpr qreal EdgeTolerance = 1e-6;

// At a fractional ratio the window manager rounds the window to whole device pixels and Qt rounds that back to
// whole logical ones, so a canvas sized for a whole scale may arrive up to a logical pixel short of it; that
// shortfall clips at most a sliver of the outer wall, where dropping a whole step would shrink the board.
qreal RoundingSlack(qreal devicePixelRatio) {
    return devicePixelRatio == std::floor(devicePixelRatio) ? 0 : devicePixelRatio + EdgeTolerance;
}

}  // namespace

BoardView::BoardView(qreal devicePixels, QPoint offset, qreal devicePixelRatio)
    : devicePixels_(devicePixels), offset_(offset), ratio_(devicePixelRatio) {}

BoardView BoardView::Fit(QSize board, QSize canvas, qreal devicePixelRatio, BoardFitting fitting) {
    const qreal width = canvas.width() * devicePixelRatio;
    const qreal height = canvas.height() * devicePixelRatio;
    qreal scale = board.isEmpty() ? 1 : std::min(width / board.width(), height / board.height());
    if (fitting == BoardFitting::WholePixels && !board.isEmpty()) {
        const qreal slack = RoundingSlack(devicePixelRatio);
        const int whole =
            Floor(std::min((width + slack) / board.width(), (height + slack) / board.height()) + EdgeTolerance);
        // Below one device pixel a board pixel the pictures are shown scaled down, the whole board in sight.
        if (whole >= 1) scale = whole;
    }
    const QPoint offset(std::max(0, Floor((width - board.width() * scale) / 2)),
                        std::max(0, Floor((height - board.height() * scale) / 2)));
    return {scale, offset, devicePixelRatio};
}

QSize BoardView::ToLogical(QSize boardSize) const {
    return {Ceil(boardSize.width() * devicePixels_ / ratio_), Ceil(boardSize.height() * devicePixels_ / ratio_)};
}

QRect BoardView::ToLogical(QRect boardArea) const {
    const auto logical = [this](int boardPixels, int offset) {
        return (offset + boardPixels * devicePixels_) / ratio_;
    };
    return QRect(QPoint(Floor(logical(boardArea.left(), offset_.x())), Floor(logical(boardArea.top(), offset_.y()))),
                 QPoint(Ceil(logical(boardArea.right() + 1, offset_.x())) - 1,
                        Ceil(logical(boardArea.bottom() + 1, offset_.y())) - 1));
}

QPoint BoardView::ToBoard(QPointF logical) const {
    const auto board = [this](qreal value, int offset) {
        return Floor((value * ratio_ - offset) / devicePixels_ + EdgeTolerance);
    };
    return {board(logical.x(), offset_.x()), board(logical.y(), offset_.y())};
}

}  // namespace vg::ui
