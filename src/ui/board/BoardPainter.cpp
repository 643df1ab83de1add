// Wall pictures cover their end posts, so an opened slot repaints the walls that meet at those posts.
#include "board/BoardPainter.h"

#include <QPainter>
#include <array>
#include <utility>

#include "model/PieceScans.h"

namespace vg::ui {

namespace {

// Turns lattice values into pictures: each draw works out its place in board pixels and lets the
// theme paint there through Paint, which also adds the area to the dirty rectangle. PaintBoard
// keeps the dimensions that LookOf reads later, so it has to run before single cells of a new
// board are redrawn. Cell pictures reach one pixel into the slots around them, which is why walls
// are drawn after cells.
constexpr int SpriteSize = 16;

// Tests the column alone, so it holds only for real slots: a cell's own position, such as (1, 1),
// would pass as well.
bool IsHorizontalSlot(LatticePos slot) { return slot.col % 2 == 1; }

bool InsideLattice(LatticePos pos) {
    return pos.row >= 0 && pos.row < LatticeSize && pos.col >= 0 && pos.col < LatticeSize;
}

// Neighbours of a border slot can lie outside, as (0, -1) does for (0, 1); reading them as open
// keeps them from being drawn as walls.
std::int32_t SlotValue(const Lattice& lattice, LatticePos slot) {
    return InsideLattice(slot) ? At(lattice, slot) : SlotOpen;
}

// The walls that continue a slot in line, then those that cross its two end posts.
std::array<LatticePos, 6> NeighbourSlots(LatticePos slot) {
    const int r = slot.row;
    const int c = slot.col;
    if (IsHorizontalSlot(slot)) {
        // Slot (2, 3) has its posts at (2, 2) and (2, 4): (2, 1) and (2, 5) continue it, while (1,
        // 2), (3, 2), (1, 4) and (3, 4) cross them.
        return {{{r, c - 2}, {r, c + 2}, {r - 1, c - 1}, {r + 1, c - 1}, {r - 1, c + 1}, {r + 1, c + 1}}};
    }
    return {{{r - 2, c}, {r + 2, c}, {r - 1, c - 1}, {r - 1, c + 1}, {r + 1, c - 1}, {r + 1, c + 1}}};
}

}  // namespace

QPoint CellCorner(Cell cell) { return {CellPitch * cell.col + 1, CellPitch * cell.row + 1}; }

// With a pitch of 20, the horizontal slot (2, 3) and the vertical slot (3, 2) both start at (20,
// 20), the post they share.
QPoint SlotCorner(LatticePos slot) {
    if (IsHorizontalSlot(slot)) return {(slot.col - 1) / 2 * CellPitch, slot.row / 2 * CellPitch};
    return {slot.col / 2 * CellPitch, (slot.row - 1) / 2 * CellPitch};
}

void BoardPainter::PaintBoard(const Lattice& lattice, Dimensions dims) {
    dims_ = dims;
    const QSize board(qRound(target_.width() / scale_), qRound(target_.height() / scale_));
    target_.fill(theme_->Surround());
    const QSize grid(CellPitch * dims.colCount + 2, CellPitch * dims.rowCount + 2);
    Paint(QRect(QPoint(0, 0), board), [&](QPainter& painter) { theme_->PaintBackground(painter, board, grid); });
    for (int i = 0; i < dims.rowCount; ++i) {
        for (int j = 0; j < dims.colCount; ++j) DrawCellPicture(lattice, Cell{i, j});
    }
    // There is one more line of slots than of cells: 3 rows have slot rows 0, 2, 4 and 6. Open
    // slots are left as the background and cells drew them.
    for (int i = 0; i <= dims.rowCount; ++i) {
        for (int j = 0; j < dims.colCount; ++j) {
            if (lattice[2 * i][2 * j + 1] == SlotWall) DrawSlot({2 * i, 2 * j + 1}, true);
        }
    }
    for (int j = 0; j <= dims.colCount; ++j) {
        for (int i = 0; i < dims.rowCount; ++i) {
            if (lattice[2 * i + 1][2 * j] == SlotWall) DrawSlot({2 * i + 1, 2 * j}, true);
        }
    }
}

void BoardPainter::RedrawCell(const Lattice& lattice, Cell cell) {
    DrawCellPicture(lattice, cell);
    // The picture just drawn has covered one line of pixels of each wall around the cell.
    for (const LatticePos slot : {SlotAbove(cell), SlotBelow(cell), SlotLeft(cell), SlotRight(cell)}) {
        if (SlotValue(lattice, slot) == SlotWall) RedrawWallSlot(lattice, slot);
    }
}

void BoardPainter::RedrawWallSlot(const Lattice& lattice, LatticePos slot) {
    const std::int32_t value = SlotValue(lattice, slot);
    if (value == SlotWall) return DrawSlot(slot, true);
    if (value != SlotOpen) return;
    DrawSlot(slot, false);
    for (const LatticePos neighbour : NeighbourSlots(slot)) {
        if (SlotValue(lattice, neighbour) == SlotWall) DrawSlot(neighbour, true);
    }
}

CellLook BoardPainter::LookOf(const Lattice& lattice, Cell cell) const {
    switch (At(lattice, cell)) {
    case CellHero: return !editing_ && !IsInterior(dims_, cell) ? CellLook::Escaped : CellLook::Hero;
    case CellMonster:
        // The lattice passed in decides: a monster redrawn while no cell holds a hero looks as if
        // it had caught him.
        return !editing_ && !FindLast(lattice, dims_, CellHero, ScanArea::WholeGrid) ? CellLook::Caught
                                                                                     : CellLook::Monster;
    case CellExit: return CellLook::Exit;
    default: return CellLook::Empty;
    }
}

void BoardPainter::DrawCellPicture(const Lattice& lattice, Cell cell) {
    const std::int32_t code = At(lattice, cell);
    // Not a cell code: whatever is there stays.
    if (code != CellEmpty && code != CellHero && code != CellMonster && code != CellExit) return;
    DrawCell(LookOf(lattice, cell), CellCorner(cell));
}

void BoardPainter::DrawCell(CellLook look, QPoint corner) {
    Paint(QRect(corner, QSize(CellPitch, CellPitch)),
          [&](QPainter& painter) { theme_->PaintCell(painter, look, corner); });
}

void BoardPainter::DrawSlot(LatticePos slot, bool wall) {
    const bool horizontal = IsHorizontalSlot(slot);
    const QPoint corner = SlotCorner(slot);
    Paint(QRect(corner, horizontal ? QSize(CellPitch + 2, 2) : QSize(2, CellPitch + 2)),
          [&](QPainter& painter) { theme_->PaintSlot(painter, wall, horizontal, corner); });
}

// Restores nothing beneath the sprite; the caller first redraws the cells it stood on.
void BoardPainter::DrawSprite(Piece piece, QPoint corner) {
    Paint(QRect(corner, QSize(SpriteSize, SpriteSize)),
          [&](QPainter& painter) { theme_->PaintSprite(painter, piece, corner); });
}

void BoardPainter::FrameRect(QRect rect) {
    Paint(rect, [&](QPainter& painter) { theme_->PaintFrame(painter, rect); });
}

// One bounding rectangle, so two distant cells give everything between them too; it is emptied
// here for the next round.
QRect BoardPainter::TakeDirty() { return std::exchange(dirty_, QRect()); }

}  // namespace vg::ui
