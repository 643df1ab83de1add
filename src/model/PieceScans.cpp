// Where the pieces stand: scans in reading order, the last match winning as the original game's loops do.
#include "model/PieceScans.h"

#include <array>

namespace vg {

namespace {

// One lane per lattice column of a cell row, all bits set at the cells the scan covers. A whole row
// is tested at once with it, without an early exit, so that the compiler can test several cells per
// instruction: an undo replays hundreds of steps, and every step scans the board a few times.
using CellLanes = std::array<std::int32_t, LatticeSize - 1>;

CellLanes ScannedCells(int firstCol, int lastCol) {
    CellLanes lanes{};
    for (int col = firstCol; col <= lastCol; ++col) lanes[2 * col + 1] = -1;
    return lanes;
}

// Whether the row holds any of the codes at a scanned cell.
template <std::size_t CodeCount>
bool RowHolds(const std::array<std::int32_t, LatticeSize>& latticeRow, const CellLanes& lanes,
              const std::array<CellCode, CodeCount> codes) {
    std::int32_t hits = 0;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        for (const CellCode code : codes) hits |= -std::int32_t{latticeRow[lane] == code} & lanes[lane];
    }
    return hits != 0;
}

// The last match of each code in reading order, found in one pass that runs backwards and stops as
// soon as every code has been met.
template <std::size_t CodeCount>
std::array<std::optional<Cell>, CodeCount> FindLastOf(const Lattice& lattice, Dimensions dims,
                                                      const std::array<CellCode, CodeCount>& codes, ScanArea area) {
    const int margin = area == ScanArea::Interior ? 1 : 0;
    const int firstCol = margin;
    const int lastCol = dims.colCount - 1 - margin;
    const CellLanes lanes = ScannedCells(firstCol, lastCol);
    std::array<std::optional<Cell>, CodeCount> found{};
    std::size_t missing = CodeCount;
    for (int row = dims.rowCount - 1 - margin; row >= margin && missing > 0; --row) {
        if (!RowHolds(lattice[2 * row + 1], lanes, codes)) continue;
        for (int col = lastCol; col >= firstCol; --col) {
            for (std::size_t index = 0; index < CodeCount; ++index) {
                if (found[index] || At(lattice, Cell{row, col}) != codes[index]) continue;
                found[index] = Cell{row, col};
                --missing;
            }
        }
    }
    return found;
}

}  // namespace

std::optional<Cell> FindLast(const Lattice& lattice, Dimensions dims, CellCode code, ScanArea area) {
    return FindLastOf<1>(lattice, dims, {code}, area)[0];
}

std::optional<Cell> FindLastBetween(const Lattice& lattice, Dimensions dims, Cell after, Cell before, CellCode code) {
    const auto readingIndex = [dims](Cell cell) { return cell.row * dims.colCount + cell.col; };
    for (int index = readingIndex(before) - 1; index > readingIndex(after); --index) {
        const Cell cell{index / dims.colCount, index % dims.colCount};
        if (IsInterior(dims, cell) && At(lattice, cell) == code) return cell;
    }
    return std::nullopt;
}

Pieces FindPieces(const Lattice& lattice, Dimensions dims, ScanArea area) {
    const auto [hero, monster] = FindLastOf<2>(lattice, dims, {CellHero, CellMonster}, area);
    return {hero, monster};
}

int CountPieces(const Lattice& lattice, Dimensions dims, CellCode code) {
    int count = 0;
    for (int row = 0; row < dims.rowCount; ++row) {
        for (int col = 0; col < dims.colCount; ++col) count += At(lattice, Cell{row, col}) == code ? 1 : 0;
    }
    return count;
}

}  // namespace vg
