// Paints the play board into the window's backing image: the whole board, one cell, one wall slot.
#pragma once

#include <QImage>
#include <QRect>

#include "board/Pictures.h"
#include "model/Boards.h"

namespace vg::ui {

class BoardPainter {
public:
    BoardPainter(QImage& target, const Pictures& pictures) : target_(target), pictures_(pictures) {}

    // White background with the black line along the top and left edges, then cells, then walls.
    void PaintBoard(const Lattice& lattice, Dimensions dims);
    void RedrawCell(const Lattice& lattice, Cell cell);
    void RedrawWallSlot(const Lattice& lattice, LatticePos slot);

    void DrawPicture(const QImage& picture, QPoint corner);
    // A one-pixel black outline along the edges of `rect`.
    void FrameRect(QRect rect);

    // The area painted since the last call, to be shown on the screen.
    QRect TakeDirty();

private:
    void DrawCellPicture(std::int32_t code, Cell cell);
    void DrawWall(LatticePos slot);

    QImage& target_;
    const Pictures& pictures_;
    QRect dirty_;
};

// Where a cell's picture and a slot's wall picture have their top-left corner.
QPoint CellCorner(Cell cell);
QPoint SlotCorner(LatticePos slot);

}  // namespace vg::ui
