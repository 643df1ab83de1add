// The original game's pictures, copied opaquely at their natural size: the board's drawing at zoom 1, pixel for
// pixel.
#pragma once

#include "board/BoardTheme.h"
#include "board/Pictures.h"

namespace vg::ui {

class ClassicTheme final : public BoardTheme {
public:
    explicit ClassicTheme(const Pictures& pictures) : pictures_(pictures) {}

    BoardFitting Fitting() const override { return BoardFitting::WholePixels; }
    QColor Surround() const override { return Qt::white; }
    // White, with a black line along the top and the left edge.
    void PaintBackground(QPainter& painter, QSize whole, QSize lattice) const override;
    void PaintCell(QPainter& painter, CellLook look, QPoint corner) const override;
    void PaintSlot(QPainter& painter, bool wall, bool horizontal, QPoint corner) const override;
    void PaintSprite(QPainter& painter, Piece piece, QPoint corner) const override;
    // A one-pixel black outline along the edges of the rectangle.
    void PaintFrame(QPainter& painter, QRect rect) const override;

private:
    const Pictures& pictures_;
};

}  // namespace vg::ui
