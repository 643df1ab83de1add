// The end of a game has no pictures of its own here: the hero on the exit and the monster on the hero's cell
// are drawn as they always are.
#include "board/ClassicTheme.h"

namespace vg::ui {

void ClassicTheme::PaintBackground(QPainter& painter, QSize whole, QSize) const {
    painter.fillRect(QRect(QPoint(0, 0), whole), paper_);
    painter.fillRect(0, 0, whole.width(), 1, ink_);
    painter.fillRect(0, 0, 1, whole.height(), ink_);
}

void ClassicTheme::PaintCell(QPainter& painter, CellLook look, QPoint corner) const {
    switch (look) {
    case CellLook::Empty: return painter.drawImage(corner, pictures_.ImField);
    case CellLook::Hero:
    case CellLook::Escaped: return painter.drawImage(corner, pictures_.ImT);
    case CellLook::Monster:
    case CellLook::Caught: return painter.drawImage(corner, pictures_.ImMH);
    case CellLook::Exit: return painter.drawImage(corner, pictures_.ImExit);
    }
}

void ClassicTheme::PaintSlot(QPainter& painter, bool wall, bool horizontal, QPoint corner) const {
    if (wall) return painter.drawImage(corner, horizontal ? pictures_.ImWH : pictures_.ImWV);
    painter.drawImage(corner, horizontal ? pictures_.ImWHCL : pictures_.ImWVCL);
}

void ClassicTheme::PaintSprite(QPainter& painter, Piece piece, QPoint corner) const {
    painter.drawImage(corner, piece == Piece::Hero ? pictures_.ImTS : pictures_.ImMHS);
}

void ClassicTheme::PaintFrame(QPainter& painter, QRect rect) const {
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, ink_);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, ink_);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), ink_);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), ink_);
}

}  // namespace vg::ui
