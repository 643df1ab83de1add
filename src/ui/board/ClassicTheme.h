// The original game's pictures, copied opaquely at their natural size: the board's drawing at zoom 1, pixel for
// pixel.
#pragma once

#include "board/BoardTheme.h"
#include "board/Pictures.h"

namespace vg::ui {

class ClassicTheme final : public BoardTheme {
public:
    // The original's black on white, or (with the inverted pictures) white on black.
    explicit ClassicTheme(const Pictures& pictures, QColor paper = Qt::white, QColor ink = Qt::black)
        : pictures_(pictures), paper_(paper), ink_(ink) {}

    BoardFitting Fitting() const override { return BoardFitting::WholePixels; }
    QColor Surround() const override { return paper_; }
    // The paper, with a line of ink along the top and the left edge.
    void PaintBackground(QPainter& painter, QSize whole, QSize lattice) const override;
    void PaintCell(QPainter& painter, CellLook look, QPoint corner) const override;
    void PaintSlot(QPainter& painter, bool wall, bool horizontal, QPoint corner) const override;
    void PaintSprite(QPainter& painter, Piece piece, QPoint corner) const override;
    // A one-pixel outline of ink along the edges of the rectangle.
    void PaintFrame(QPainter& painter, QRect rect) const override;

private:
    const Pictures& pictures_;
    QColor paper_;
    QColor ink_;
};

}  // namespace vg::ui
