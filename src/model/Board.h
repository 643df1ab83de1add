// The play board and the stored board, which share one pair of dimensions.
#pragma once

#include <optional>

#include "model/Lattice.h"

namespace vg {

// Dimensions count cells including the border ring.
struct Dimensions {
    int rowCount = 7;
    int colCount = 7;
    friend bool operator==(const Dimensions&, const Dimensions&) = default;
};

inline bool IsInterior(Dimensions dims, Cell cell) {
    return cell.row >= 1 && cell.row <= dims.rowCount - 2 && cell.col >= 1 && cell.col <= dims.colCount - 2;
}

inline bool IsRingNonCorner(Dimensions dims, Cell cell) {
    const bool topOrBottom = (cell.row == 0 || cell.row == dims.rowCount - 1) && cell.col >= 1 && cell.col <= dims.colCount - 2;
    const bool leftOrRight = (cell.col == 0 || cell.col == dims.colCount - 1) && cell.row >= 1 && cell.row <= dims.rowCount - 2;
    return topOrBottom || leftOrRight;
}

// Copies the used extent of a lattice of the given dimensions; positions beyond it are left alone.
void CopyUsedExtent(const Lattice& from, Lattice& to, Dimensions dims);

// Clears the whole lattice and closes the boundary walls around the interior.
void BuildEmptyLabyrinth(Lattice& lattice, Dimensions dims);

// Where a piece stands: interior-only or whole-grid scan, the last match in reading order winning.
enum class ScanArea { Interior, WholeGrid };
std::optional<Cell> FindLast(const Lattice& lattice, Dimensions dims, CellCode code, ScanArea area);
// Both pieces in one pass, each found as FindLast would find it.
struct Pieces {
    std::optional<Cell> hero;
    std::optional<Cell> monster;
};
Pieces FindPieces(const Lattice& lattice, Dimensions dims, ScanArea area);
// The last interior cell holding the code that lies strictly between two cells in reading order.
std::optional<Cell> FindLastBetween(const Lattice& lattice, Dimensions dims, Cell after, Cell before, CellCode code);

struct Boards {
    Lattice play{};
    Lattice stored{};
    Dimensions dims;

    void CommitBoard() { CopyUsedExtent(play, stored, dims); }
    void RestoreBoard() { CopyUsedExtent(stored, play, dims); }
};

}  // namespace vg
