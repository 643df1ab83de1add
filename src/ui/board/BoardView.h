// Where the board lies on its canvas: at the largest scale that fits the canvas, centred on it, in whole device
// pixels per board pixel (each pixel a crisp square) or at any scale.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace vg::ui {

enum class BoardFitting { WholePixels, AnyScale };

class BoardView {
public:
    // The board at `devicePixels` device pixels per board pixel, its top-left corner `offset` device pixels into
    // the canvas.
    BoardView(qreal devicePixels, QPoint offset, qreal devicePixelRatio);

    // The largest scale at which the board fits the canvas; when whole, the largest whole number of device pixels
    // per board pixel, or the fractional scale that fits where not even one device pixel does.
    static BoardView Fit(QSize board, QSize canvas, qreal devicePixelRatio, BoardFitting fitting);

    qreal DevicePixels() const { return devicePixels_; }
    // Logical pixels per board pixel, for what is laid out in logical pixels (the OK button and its font).
    qreal LogicalPixels() const { return devicePixels_ / ratio_; }
    QPoint Offset() const { return offset_; }

    // The logical size that holds every device pixel of a board of that size, rounded up; the offset left out.
    QSize ToLogical(QSize boardSize) const;
    // The logical area of the canvas that covers every device pixel of the board area, rounded outwards.
    QRect ToLogical(QRect boardArea) const;
    // The board pixel under a logical position of the canvas; outside the board for a position in its margins.
    QPoint ToBoard(QPointF logical) const;

    friend bool operator==(const BoardView&, const BoardView&) = default;

private:
    qreal devicePixels_;
    QPoint offset_;
    qreal ratio_;
};

}  // namespace vg::ui
