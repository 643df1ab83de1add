// Paints the play board into the window's backing image with a theme: the whole board, one cell, one wall slot.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "board/BoardTheme.h"
#include "model/Boards.h"

namespace vg::ui {

class BoardPainter {
public:
    // `target` holds `imageScale` image pixels per board pixel.
    BoardPainter(QImage& target, const BoardTheme& theme, qreal imageScale = 1)
        : target_(target), theme_(&theme), scale_(imageScale) {}

    void SetTheme(const BoardTheme& theme, qreal imageScale) {
        theme_ = &theme;
        scale_ = imageScale;
    }
    // While editing, a board's pieces are only pieces: no escape, no catch.
    void SetEditing(bool editing) { editing_ = editing; }

    // The background, then cells, then walls.
    void PaintBoard(const Lattice& lattice, Dimensions dims);
    void RedrawCell(const Lattice& lattice, Cell cell);
    void RedrawWallSlot(const Lattice& lattice, LatticePos slot);

    // A cell's picture, as the palette shows the tools.
    void DrawCell(CellLook look, QPoint corner);
    void DrawSprite(Piece piece, QPoint corner);
    // The palette's frame round the chosen tool.
    void FrameRect(QRect rect);

    // The area painted since the last call, in board pixels, to be shown on the screen.
    QRect TakeDirty();

private:
    CellLook LookOf(const Lattice& lattice, Cell cell) const;
    void DrawCellPicture(const Lattice& lattice, Cell cell);
    void DrawSlot(LatticePos slot, bool wall);
    // Runs `draw` with a painter on the image that draws in board pixels; `area` is what it touches.
    template <typename Draw>
    void Paint(QRect area, const Draw& draw) {
        dirty_ |= area;
        QPainter painter(&target_);
        painter.scale(scale_, scale_);
        draw(painter);
    }

    QImage& target_;
    const BoardTheme* theme_;
    qreal scale_;
    bool editing_ = false;
    Dimensions dims_{};
    QRect dirty_;
};

// Where a cell's picture and a slot's wall picture have their top-left corner.
QPoint CellCorner(Cell cell);
QPoint SlotCorner(LatticePos slot);

}  // namespace vg::ui
