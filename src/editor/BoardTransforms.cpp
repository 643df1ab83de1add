// Reflections and the turn map lattice positions one to one, posts included, so a valid labyrinth stays valid:
// its rim lands on the rim and the exit's gap in front of the exit.
#include "editor/BoardTransforms.h"

#include <algorithm>

#include "model/Boards.h"

namespace vg {

namespace {

// Every position of the new board's used extent takes the value of the old position `source` gives for it.
template <typename Source>
ShapedBoard Mapped(const Lattice& board, Dimensions to, Source source) {
    ShapedBoard shaped{{}, to};
    for (int row = 0; row <= 2 * to.rowCount; ++row) {
        for (int col = 0; col <= 2 * to.colCount; ++col)
            At(shaped.board, LatticePos{row, col}) = At(board, source(row, col));
    }
    return shaped;
}

// The cell of the new rim on the same side as a rim cell of the old one, as near to it as that side allows.
Cell SameSide(Dimensions from, Dimensions to, Cell rim) {
    const int row = std::clamp(rim.row, 1, to.rowCount - 2);
    const int col = std::clamp(rim.col, 1, to.colCount - 2);
    if (rim.row == 0) return {0, col};
    if (rim.row == from.rowCount - 1) return {to.rowCount - 1, col};
    if (rim.col == 0) return {row, 0};
    return {row, to.colCount - 1};
}

}  // namespace

ShapedBoard WithoutInnerWalls(const Lattice& board, Dimensions dims) {
    ShapedBoard shaped = Mapped(board, dims, [](int row, int col) { return LatticePos{row, col}; });
    for (int row = 0; row <= 2 * dims.rowCount; ++row) {
        for (int col = 0; col <= 2 * dims.colCount; ++col) {
            const bool slot = (row + col) % 2 == 1;
            if (slot && IsInnerSlot(dims, {row, col})) At(shaped.board, LatticePos{row, col}) = SlotOpen;
        }
    }
    return shaped;
}

ShapedBoard MirroredLeftRight(const Lattice& board, Dimensions dims) {
    return Mapped(board, dims, [dims](int row, int col) { return LatticePos{row, 2 * dims.colCount - col}; });
}

ShapedBoard MirroredTopBottom(const Lattice& board, Dimensions dims) {
    return Mapped(board, dims, [dims](int row, int col) { return LatticePos{2 * dims.rowCount - row, col}; });
}

ShapedBoard TurnedQuarter(const Lattice& board, Dimensions dims) {
    // Old (r, c) goes to (c, 2R - r): the left column becomes the top row.
    return Mapped(board, {dims.colCount, dims.rowCount}, [dims](int row, int col) {
        return LatticePos{2 * dims.rowCount - col, row};
    });
}

ShapedBoard Resized(const Lattice& board, Dimensions from, Dimensions to) {
    ShapedBoard shaped{{}, to};
    BuildEmptyLabyrinth(shaped.board, to);
    const int lastRow = std::min(from.rowCount, to.rowCount) - 2;
    const int lastCol = std::min(from.colCount, to.colCount) - 2;
    for (int row = 1; row <= lastRow; ++row) {
        for (int col = 1; col <= lastCol; ++col) {
            const Cell cell{row, col};
            At(shaped.board, cell) = At(board, cell);
            if (col < lastCol) At(shaped.board, SlotRight(cell)) = At(board, SlotRight(cell));
            if (row < lastRow) At(shaped.board, SlotBelow(cell)) = At(board, SlotBelow(cell));
        }
    }
    ForEachRimSlot(from, [&](const RimSlot& rim) {
        if (At(board, rim.ring) != CellExit) return;
        const Cell exit = SameSide(from, to, rim.ring);
        At(shaped.board, exit) = CellExit;
        At(shaped.board, GapOf(to, exit)) = SlotOpen;
    });
    return shaped;
}

}  // namespace vg
