// The Smooth theme: drawn with antialiasing at any scale, on a floor with a subtle grid, light or dark as the player
// chose or as the desktop is (board/ColourScheme). The hero and the monster differ in shape as well as colour; the exit
// is a door, and the end of a game has a picture of its own.
#pragma once

#include <QColor>

#include "board/BoardTheme.h"

namespace vg::ui {

struct SmoothColours {
    QColor surround;
    QColor floor;
    QColor grid;
    QColor wall;
    QColor hero;
    QColor heroLine;
    QColor monster;
    QColor monsterLine;
    QColor eye;
    QColor pupil;
    QColor door;
    QColor doorLine;
    QColor doorway;
    QColor gold;
    QColor burst;
    QColor accent;  // the palette's frame and the hint's mark
    QColor note;    // the notes over the board, and their text
    QColor noteText;
};

const SmoothColours& LightColours();
const SmoothColours& DarkColours();

class SmoothTheme final : public BoardTheme {
public:
    explicit SmoothTheme(const SmoothColours& colours) : colours_(&colours) {}
    void SetColours(const SmoothColours& colours) { colours_ = &colours; }
    const SmoothColours& Colours() const { return *colours_; }

    BoardFitting Fitting() const override { return BoardFitting::AnyScale; }
    QColor Surround() const override { return colours_->surround; }
    void PaintBackground(QPainter& painter, QSize whole, QSize lattice) const override;
    void PaintCell(QPainter& painter, CellLook look, QPoint corner) const override;
    void PaintSlot(QPainter& painter, bool wall, bool horizontal, QPoint corner) const override;
    void PaintSprite(QPainter& painter, Piece piece, QPoint corner) const override;
    void PaintFrame(QPainter& painter, QRect rect) const override;

private:
    void PaintFloor(QPainter& painter, QPoint corner) const;
    void PaintHero(QPainter& painter, QPointF origin, qreal size) const;
    void PaintMonster(QPainter& painter, QPointF origin, qreal size) const;
    void PaintDoor(QPainter& painter, QPoint corner, bool open) const;
    void PaintBurst(QPainter& painter, QPoint corner) const;

    const SmoothColours* colours_;
};

}  // namespace vg::ui
