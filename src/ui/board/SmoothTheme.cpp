// Every figure keeps inside the square a sprite covers, so a slide's two cell redraws wipe it whole. Cells never
// paint the corner pixels they share with a post: those belong to the walls meeting there, so that redrawing a
// cell leaves no notch in a neighbour's wall. Floors, grid and walls are filled without antialiasing, so that
// neighbouring pieces of them meet without seams at any scale.
#include "board/SmoothTheme.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace vg::ui {

namespace {

constexpr qreal Cell = 20;
constexpr qreal HalfLine = 0.5;  // each of two neighbouring cells draws half of the grid line between them

void Fill(QPainter& painter, QRectF rect, const QColor& colour) { painter.fillRect(rect, colour); }

void Antialiased(QPainter& painter, bool on) { painter.setRenderHint(QPainter::Antialiasing, on); }

}  // namespace

// The hero light, the monster dark and the door between them: told apart by lightness too (40 units of L* between
// hero and monster), which a colour-blind player sees as well as anyone.
const SmoothColours& LightColours() {
    static const SmoothColours colours{
        QColor(0xD8, 0xD2, 0xC6),      QColor(0xF7, 0xF3, 0xEA), QColor(0xE0, 0xD8, 0xC8), QColor(0x45, 0x40, 0x3A),
        QColor(0x5C, 0xC2, 0x6A),      QColor(0x1B, 0x5E, 0x20), QColor(0x8E, 0x1B, 0x14), QColor(0x6D, 0x14, 0x10),
        QColor(0xFF, 0xFF, 0xFF),      QColor(0x1A, 0x1A, 0x1A), QColor(0x9C, 0x6B, 0x3C), QColor(0x5D, 0x3B, 0x1E),
        QColor(0x2B, 0x21, 0x1A),      QColor(0xF2, 0xC1, 0x4E), QColor(0xF5, 0xA6, 0x23), QColor(0x1E, 0x73, 0xD8),
        QColor(0xFF, 0xFF, 0xFF, 240), QColor(0x2B, 0x2B, 0x2B)};
    return colours;
}

const SmoothColours& DarkColours() {
    static const SmoothColours colours{
        QColor(0x1C, 0x1D, 0x20),      QColor(0x2B, 0x2D, 0x32), QColor(0x37, 0x3A, 0x41), QColor(0xD6, 0xD0, 0xC4),
        QColor(0xA8, 0xE6, 0xA1),      QColor(0x1E, 0x5A, 0x2A), QColor(0xC0, 0x39, 0x2B), QColor(0x7A, 0x1F, 0x1A),
        QColor(0xF2, 0xF2, 0xF2),      QColor(0x11, 0x11, 0x11), QColor(0xB9, 0x83, 0x4C), QColor(0x6E, 0x47, 0x25),
        QColor(0x0F, 0x0C, 0x0A),      QColor(0xFF, 0xD1, 0x66), QColor(0xF4, 0xB9, 0x42), QColor(0x5E, 0xA8, 0xFF),
        QColor(0x32, 0x35, 0x3B, 240), QColor(0xEE, 0xEE, 0xEE)};
    return colours;
}

void SmoothTheme::PaintBackground(QPainter& painter, QSize whole, QSize lattice) const {
    Antialiased(painter, false);
    Fill(painter, QRectF(QPointF(0, 0), QSizeF(whole)), colours_->surround);
    Fill(painter, QRectF(QPointF(0, 0), QSizeF(lattice)), colours_->floor);
    // Grid lines are centred on the posts' lattice lines, where two cells' borders meet.
    for (qreal x = 1; x < lattice.width(); x += Cell) {
        Fill(painter, QRectF(x - HalfLine, 0, 2 * HalfLine, lattice.height()), colours_->grid);
    }
    for (qreal y = 1; y < lattice.height(); y += Cell) {
        Fill(painter, QRectF(0, y - HalfLine, lattice.width(), 2 * HalfLine), colours_->grid);
    }
}

void SmoothTheme::PaintFloor(QPainter& painter, QPoint corner) const {
    Antialiased(painter, false);
    const qreal x = corner.x();
    const qreal y = corner.y();
    // The cell less its four corner pixels.
    Fill(painter, QRectF(x, y + 1, Cell, Cell - 2), colours_->floor);
    Fill(painter, QRectF(x + 1, y, Cell - 2, Cell), colours_->floor);
    Fill(painter, QRectF(x, y + 1, HalfLine, Cell - 2), colours_->grid);
    Fill(painter, QRectF(x + Cell - HalfLine, y + 1, HalfLine, Cell - 2), colours_->grid);
    Fill(painter, QRectF(x + 1, y, Cell - 2, HalfLine), colours_->grid);
    Fill(painter, QRectF(x + 1, y + Cell - HalfLine, Cell - 2, HalfLine), colours_->grid);
}

void SmoothTheme::PaintCell(QPainter& painter, CellLook look, QPoint corner) const {
    PaintFloor(painter, corner);
    const QPointF figure = QPointF(corner) + QPointF(2, 2);  // where a sprite covers it
    switch (look) {
    case CellLook::Empty: return;
    case CellLook::Hero: return PaintHero(painter, figure, 16);
    case CellLook::Monster: return PaintMonster(painter, figure, 16);
    case CellLook::Exit: return PaintDoor(painter, corner, false);
    case CellLook::Escaped:
        PaintDoor(painter, corner, true);
        return PaintHero(painter, QPointF(corner) + QPointF(4.5, 5.5), 11);
    case CellLook::Caught:
        PaintBurst(painter, corner);
        return PaintMonster(painter, QPointF(corner) + QPointF(4.5, 4.5), 11);
    }
}

void SmoothTheme::PaintSlot(QPainter& painter, bool wall, bool horizontal, QPoint corner) const {
    Antialiased(painter, false);
    const QSizeF size = horizontal ? QSizeF(Cell + 2, 2) : QSizeF(2, Cell + 2);
    const QRectF slot(corner, size);
    if (wall) return Fill(painter, slot, colours_->wall);
    // Open: the floor, the grid line along the slot and the two lines crossing it at its posts.
    Fill(painter, slot, colours_->floor);
    if (horizontal) {
        Fill(painter, QRectF(slot.left(), slot.top() + HalfLine, slot.width(), 2 * HalfLine), colours_->grid);
        for (const qreal post : {slot.left(), slot.right() - 2}) {
            Fill(painter, QRectF(post + HalfLine, slot.top(), 2 * HalfLine, 2), colours_->grid);
        }
    } else {
        Fill(painter, QRectF(slot.left() + HalfLine, slot.top(), 2 * HalfLine, slot.height()), colours_->grid);
        for (const qreal post : {slot.top(), slot.bottom() - 2}) {
            Fill(painter, QRectF(slot.left(), post + HalfLine, 2, 2 * HalfLine), colours_->grid);
        }
    }
}

void SmoothTheme::PaintSprite(QPainter& painter, Piece piece, QPoint corner) const {
    if (piece == Piece::Hero) return PaintHero(painter, corner, 16);
    PaintMonster(painter, corner, 16);
}

void SmoothTheme::PaintFrame(QPainter& painter, QRect rect) const {
    Antialiased(painter, true);
    painter.setPen(QPen(colours_->accent, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect).adjusted(0.7, 0.7, -0.7, -0.7), 2.5, 2.5);
}

// A figure with a round head over a bell-shaped body, in a square of `size` from `origin`.
void SmoothTheme::PaintHero(QPainter& painter, QPointF origin, qreal size) const {
    Antialiased(painter, true);
    const auto at = [origin, size](qreal x, qreal y) { return origin + QPointF(x, y) * size / 16; };
    QPainterPath body;
    body.moveTo(at(2.6, 15.2));
    body.cubicTo(at(2.6, 10.2), at(5.0, 8.0), at(8.0, 8.0));
    body.cubicTo(at(11.0, 8.0), at(13.4, 10.2), at(13.4, 15.2));
    body.closeSubpath();
    painter.setPen(QPen(colours_->heroLine, 0.8 * size / 16));
    painter.setBrush(colours_->hero);
    painter.drawPath(body);
    painter.drawEllipse(at(8.0, 4.4), 3.1 * size / 16, 3.1 * size / 16);
}

// A horned blob with a jagged hem, two eyes and a row of teeth, in a square of `size` from `origin`.
void SmoothTheme::PaintMonster(QPainter& painter, QPointF origin, qreal size) const {
    Antialiased(painter, true);
    const qreal unit = size / 16;
    const auto at = [origin, unit](qreal x, qreal y) { return origin + QPointF(x, y) * unit; };
    painter.setPen(QPen(colours_->monsterLine, 0.8 * unit));
    painter.setBrush(colours_->monster);
    painter.drawPolygon(QPolygonF{at(3.4, 5.4), at(1.3, 0.9), at(6.2, 3.4)});
    painter.drawPolygon(QPolygonF{at(12.6, 5.4), at(14.7, 0.9), at(9.8, 3.4)});
    QPainterPath body;
    body.moveTo(at(1.6, 15.0));
    body.lineTo(at(1.6, 8.4));
    body.cubicTo(at(1.6, 4.2), at(4.4, 2.8), at(8.0, 2.8));
    body.cubicTo(at(11.6, 2.8), at(14.4, 4.2), at(14.4, 8.4));
    body.lineTo(at(14.4, 15.0));
    for (const auto& [x, y] : {std::pair{12.2, 13.2}, {10.0, 15.0}, {8.0, 13.2}, {6.0, 15.0}, {3.8, 13.2}}) {
        body.lineTo(at(x, y));
    }
    body.closeSubpath();
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours_->eye);
    painter.drawEllipse(at(5.6, 7.4), 1.9 * unit, 2.1 * unit);
    painter.drawEllipse(at(10.4, 7.4), 1.9 * unit, 2.1 * unit);
    painter.drawPolygon(QPolygonF{at(5.2, 10.6), at(10.8, 10.6), at(9.6, 12.2), at(8.0, 11.0), at(6.4, 12.2)});
    painter.setBrush(colours_->pupil);
    painter.drawEllipse(at(6.0, 7.9), 0.9 * unit, 1.0 * unit);
    painter.drawEllipse(at(10.0, 7.9), 0.9 * unit, 1.0 * unit);
}

// An arched door with a knob; open, a dark doorway in the frame.
void SmoothTheme::PaintDoor(QPainter& painter, QPoint corner, bool open) const {
    Antialiased(painter, true);
    const auto at = [corner](qreal x, qreal y) { return QPointF(corner) + QPointF(x, y); };
    QPainterPath arch;
    arch.moveTo(at(4.2, 17.6));
    arch.lineTo(at(4.2, 8.6));
    arch.arcTo(QRectF(at(4.2, 2.8), QSizeF(11.6, 11.6)), 180, -180);
    arch.lineTo(at(15.8, 17.6));
    arch.closeSubpath();
    painter.setPen(QPen(colours_->doorLine, 1.1));
    painter.setBrush(open ? colours_->doorway : colours_->door);
    painter.drawPath(arch);
    if (open) {
        painter.setPen(QPen(colours_->gold, 0.9, Qt::SolidLine, Qt::RoundCap));
        for (const auto& [from, to] :
             {std::pair{at(2.2, 4.6), at(3.4, 5.8)}, {at(17.8, 4.6), at(16.6, 5.8)}, {at(10.0, 1.6), at(10.0, 2.4)}}) {
            painter.drawLine(from, to);
        }
        return;
    }
    painter.setPen(QPen(colours_->doorLine, 0.6));
    painter.drawLine(at(8.0, 6.2), at(8.0, 17.2));
    painter.drawLine(at(12.0, 6.2), at(12.0, 17.2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours_->gold);
    painter.drawEllipse(at(13.6, 12.2), 0.95, 0.95);
}

// A jagged star behind the monster that has caught the hero.
void SmoothTheme::PaintBurst(QPainter& painter, QPoint corner) const {
    Antialiased(painter, true);
    QPolygonF star;
    constexpr int points = 12;
    for (int k = 0; k < 2 * points; ++k) {
        const qreal angle = std::numbers::pi * k / points;
        const qreal radius = k % 2 == 0 ? 8.8 : 6.4;
        star << QPointF(corner) + QPointF(10 + radius * std::sin(angle), 10 - radius * std::cos(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours_->burst);
    painter.drawPolygon(star);
}

}  // namespace vg::ui
