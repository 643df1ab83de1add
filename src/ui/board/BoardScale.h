// How board pixels reach the screen at a zoom: each one a square of a whole number of device pixels.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

namespace vg::ui {

inline constexpr int MinZoom = 1;
inline constexpr int MaxZoom = 4;

class BoardScale {
public:
    BoardScale(int zoom, qreal devicePixelRatio);

    // Device pixels along each side of one board pixel; at a fractional ratio the nearest whole number.
    int DevicePixels() const { return devicePixels_; }
    // Logical pixels per board pixel, for what is laid out in logical pixels (the OK button and its font).
    qreal LogicalPixels() const { return devicePixels_ / ratio_; }

    // The logical area that covers every device pixel of the board area, rounded outwards.
    QSize ToLogical(QSize boardSize) const;
    QRect ToLogical(QRect boardArea) const;
    // The board pixel under a logical position.
    QPoint ToBoard(QPointF logical) const;

private:
    qreal ToLogical(int boardPixels) const;

    int devicePixels_;
    qreal ratio_;
};

}  // namespace vg::ui
