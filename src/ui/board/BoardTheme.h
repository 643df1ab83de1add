// What the board is drawn with: a picture for each kind of cell, the wall slots, the sliding pieces and the
// palette's frame, each painted into its place in board pixels on a painter scaled to the backing image.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "board/BoardView.h"
#include "model/Lattice.h"

namespace vg::ui {

// A cell's code as the board shows it: the hero on the exit has escaped; the monster on a board without a hero
// has caught him.
enum class CellLook { Empty, Hero, Monster, Exit, Escaped, Caught };
// In the order of the View menu's Theme items.
enum class ThemeName { Classic, Smooth };

class BoardTheme {
public:
    virtual ~BoardTheme() = default;

    // Whole device pixels per board pixel for pictures drawn pixel by pixel, any scale for a drawing.
    virtual BoardFitting Fitting() const = 0;
    // The canvas around the board.
    virtual QColor Surround() const = 0;

    // Under the cells and walls of a full redraw: the whole image, and the part of it the labyrinth's lattice takes
    // (the rest is the palette row's, in Edit mode).
    virtual void PaintBackground(QPainter& painter, QSize whole, QSize lattice) const = 0;
    // A cell's 20 by 20 picture with its top-left corner at `corner`.
    virtual void PaintCell(QPainter& painter, CellLook look, QPoint corner) const = 0;
    // A slot's 22 by 2 (horizontal) or 2 by 22 picture: a wall, or the slot drawn open.
    virtual void PaintSlot(QPainter& painter, bool wall, bool horizontal, QPoint corner) const = 0;
    // A sliding piece's 16 by 16 sprite.
    virtual void PaintSprite(QPainter& painter, Piece piece, QPoint corner) const = 0;
    // The palette's frame round the chosen tool's picture.
    virtual void PaintFrame(QPainter& painter, QRect rect) const = 0;
};

}  // namespace vg::ui
