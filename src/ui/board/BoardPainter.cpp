// Wall pictures cover their end posts, so an opened slot repaints the walls that meet at those posts.
#include "board/BoardPainter.h"

#include <QPainter>
#include <array>
#include <utility>

namespace vg::ui {

namespace {

bool IsHorizontalSlot(LatticePos slot) { return slot.col % 2 == 1; }

bool InsideLattice(LatticePos pos) {
    return pos.row >= 0 && pos.row < LatticeSize && pos.col >= 0 && pos.col < LatticeSize;
}

std::int32_t SlotValue(const Lattice& lattice, LatticePos slot) {
    return InsideLattice(slot) ? At(lattice, slot) : SlotOpen;
}

// The walls that continue a slot in line, then those that cross its two end posts.
std::array<LatticePos, 6> NeighbourSlots(LatticePos slot) {
    const int r = slot.row;
    const int c = slot.col;
    if (IsHorizontalSlot(slot)) {
        return {{{r, c - 2}, {r, c + 2}, {r - 1, c - 1}, {r + 1, c - 1}, {r - 1, c + 1}, {r + 1, c + 1}}};
    }
    return {{{r - 2, c}, {r + 2, c}, {r - 1, c - 1}, {r - 1, c + 1}, {r + 1, c - 1}, {r + 1, c + 1}}};
}

}  // namespace

QPoint CellCorner(Cell cell) { return {CellPitch * cell.col + 1, CellPitch * cell.row + 1}; }

QPoint SlotCorner(LatticePos slot) {
    if (IsHorizontalSlot(slot)) return {(slot.col - 1) / 2 * CellPitch, slot.row / 2 * CellPitch};
    return {slot.col / 2 * CellPitch, (slot.row - 1) / 2 * CellPitch};
}

void BoardPainter::PaintBoard(const Lattice& lattice, Dimensions dims) {
    target_.fill(Qt::white);
    {
        QPainter painter(&target_);
        painter.fillRect(0, 0, target_.width(), 1, Qt::black);
        painter.fillRect(0, 0, 1, target_.height(), Qt::black);
    }
    dirty_ = target_.rect();
    for (int i = 0; i < dims.rowCount; ++i) {
        for (int j = 0; j < dims.colCount; ++j) DrawCellPicture(At(lattice, Cell{i, j}), Cell{i, j});
    }
    for (int i = 0; i <= dims.rowCount; ++i) {
        for (int j = 0; j < dims.colCount; ++j) {
            if (lattice[2 * i][2 * j + 1] == SlotWall) DrawWall({2 * i, 2 * j + 1});
        }
    }
    for (int j = 0; j <= dims.colCount; ++j) {
        for (int i = 0; i < dims.rowCount; ++i) {
            if (lattice[2 * i + 1][2 * j] == SlotWall) DrawWall({2 * i + 1, 2 * j});
        }
    }
}

void BoardPainter::RedrawCell(const Lattice& lattice, Cell cell) {
    DrawCellPicture(At(lattice, cell), cell);
    for (const LatticePos slot : {SlotAbove(cell), SlotBelow(cell), SlotLeft(cell), SlotRight(cell)}) {
        if (SlotValue(lattice, slot) == SlotWall) RedrawWallSlot(lattice, slot);
    }
}

void BoardPainter::RedrawWallSlot(const Lattice& lattice, LatticePos slot) {
    const std::int32_t value = SlotValue(lattice, slot);
    if (value == SlotWall) return DrawWall(slot);
    if (value != SlotOpen) return;
    DrawPicture(IsHorizontalSlot(slot) ? pictures_.ImWHCL : pictures_.ImWVCL, SlotCorner(slot));
    for (const LatticePos neighbour : NeighbourSlots(slot)) {
        if (SlotValue(lattice, neighbour) == SlotWall) DrawWall(neighbour);
    }
}

void BoardPainter::DrawCellPicture(std::int32_t code, Cell cell) {
    const QImage* picture = nullptr;
    switch (code) {
    case CellEmpty: picture = &pictures_.ImField; break;
    case CellHero: picture = &pictures_.ImT; break;
    case CellMonster: picture = &pictures_.ImMH; break;
    case CellExit: picture = &pictures_.ImExit; break;
    default: return;  // not a cell code: whatever is there stays
    }
    DrawPicture(*picture, CellCorner(cell));
}

void BoardPainter::DrawWall(LatticePos slot) {
    DrawPicture(IsHorizontalSlot(slot) ? pictures_.ImWH : pictures_.ImWV, SlotCorner(slot));
}

void BoardPainter::DrawPicture(const QImage& picture, QPoint corner) {
    QPainter painter(&target_);
    painter.drawImage(corner, picture);
    dirty_ |= QRect(corner, picture.size());
}

void BoardPainter::FrameRect(QRect rect) {
    QPainter painter(&target_);
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, Qt::black);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, Qt::black);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), Qt::black);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), Qt::black);
    dirty_ |= rect;
}

QRect BoardPainter::TakeDirty() { return std::exchange(dirty_, QRect()); }

}  // namespace vg::ui
