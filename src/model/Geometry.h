// The board's geometry in one place: interior sizes, the four directions, the rim and its exit gaps,
// the piece counter and the cell pitch that the editor's hit test shares with the window.
#pragma once

#include <array>
#include <optional>

#include "model/Lattice.h"
#include "model/MoveList.h"

namespace vg {

// Dimensions count cells including the border ring.
struct Dimensions {
    int rowCount = 7;
    int colCount = 7;
    friend bool operator==(const Dimensions&, const Dimensions&) = default;
};

// Interior sizes, as the status bar, the files and the size dialog show them.
constexpr int InteriorRows(Dimensions dims) { return dims.rowCount - 2; }
constexpr int InteriorCols(Dimensions dims) { return dims.colCount - 2; }
constexpr Dimensions FromInterior(int interiorRows, int interiorCols) { return {interiorRows + 2, interiorCols + 2}; }
inline constexpr int MaxInteriorSize = MaxRowCount - 2;

constexpr bool IsOnGrid(Dimensions dims, Cell cell) {
    return cell.row >= 0 && cell.row < dims.rowCount && cell.col >= 0 && cell.col < dims.colCount;
}

constexpr bool IsInterior(Dimensions dims, Cell cell) {
    return cell.row >= 1 && cell.row <= dims.rowCount - 2 && cell.col >= 1 && cell.col <= dims.colCount - 2;
}

// Where an exit may stand: on the ring, but never in one of its corners.
constexpr bool IsRingNonCorner(Dimensions dims, Cell cell) {
    const bool topOrBottom =
        (cell.row == 0 || cell.row == dims.rowCount - 1) && cell.col >= 1 && cell.col <= dims.colCount - 2;
    const bool leftOrRight =
        (cell.col == 0 || cell.col == dims.colCount - 1) && cell.row >= 1 && cell.row <= dims.rowCount - 2;
    return topOrBottom || leftOrRight;
}

// A slot between two interior cells; boundary walls and ring slots are never toggled.
constexpr bool IsInnerSlot(Dimensions dims, LatticePos slot) {
    return slot.row > 2 && slot.row < 2 * dims.rowCount - 2 && slot.col > 2 && slot.col < 2 * dims.colCount - 2;
}

// The keys of play: the four directions, the pass, undo and restart.
enum class Key { Space, Left, Up, Right, Down, Backspace, Enter };

// One hero move: its code, its letter in files, its key, its step and the wall slot it crosses.
struct Direction {
    MoveCode code;
    char letter;
    Key key;
    int rowStep;
    int colStep;
    LatticePos (*slot)(Cell);  // none for the pass
};

// Indexed by move code: up, down, left, right, pass.
inline constexpr std::array<Direction, 5> Directions{{
    {MoveUp, 'U', Key::Up, -1, 0, SlotAbove},
    {MoveDown, 'D', Key::Down, 1, 0, SlotBelow},
    {MoveLeft, 'L', Key::Left, 0, -1, SlotLeft},
    {MoveRight, 'R', Key::Right, 0, 1, SlotRight},
    {MovePass, 'P', Key::Space, 0, 0, nullptr},
}};

constexpr const Direction& DirectionOf(MoveCode code) { return Directions[static_cast<std::size_t>(code)]; }
// The move a key of play asks for: an arrow's step or the pass of Space; none for the other keys.
constexpr std::optional<MoveCode> MoveOfKey(Key key) {
    for (const Direction& direction : Directions) {
        if (direction.key == key) return direction.code;
    }
    return std::nullopt;
}
constexpr Cell Neighbour(Cell cell, MoveCode code) {
    return {cell.row + DirectionOf(code).rowStep, cell.col + DirectionOf(code).colStep};
}

// The four walking directions of a cell, in move-code order.
inline constexpr std::array<MoveCode, 4> WalkingMoves{MoveUp, MoveDown, MoveLeft, MoveRight};

// A ring cell that may hold the exit, with the boundary slot between it and its interior neighbour.
struct RimSlot {
    Cell ring;
    LatticePos gap;
};

// Every rim slot in the order the reader and the editor look for exits: for each interior row its
// left then its right end, then for each interior column its top then its bottom end.
template <typename Visit>
void ForEachRimSlot(Dimensions dims, Visit&& visit) {
    for (int i = 1; i <= dims.rowCount - 2; ++i) {
        visit(RimSlot{{i, 0}, {2 * i + 1, 2}});
        visit(RimSlot{{i, dims.colCount - 1}, {2 * i + 1, 2 * dims.colCount - 2}});
    }
    for (int j = 1; j <= dims.colCount - 2; ++j) {
        visit(RimSlot{{0, j}, {2, 2 * j + 1}});
        visit(RimSlot{{dims.rowCount - 1, j}, {2 * dims.rowCount - 2, 2 * j + 1}});
    }
}

// The boundary slot in front of a ring cell that is not a corner.
constexpr LatticePos GapOf(Dimensions dims, Cell ring) {
    if (ring.row == 0) return SlotBelow(ring);
    if (ring.row == dims.rowCount - 1) return SlotAbove(ring);
    if (ring.col == 0) return SlotRight(ring);
    return SlotLeft(ring);
}

// How many cells of the whole grid, ring included, hold the code.
int CountPieces(const Lattice& lattice, Dimensions dims, CellCode code);

// Cells are this many window pixels square at zoom 1; cell (i, j) covers pixels 20j+1 to 20j+20.
inline constexpr int CellPitch = 20;

}  // namespace vg
