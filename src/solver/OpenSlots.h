// Which moves each cell allows, read from the lattice once per solve so that the search never
// looks at wall slots again.
#pragma once

#include <array>
#include <cstdint>

#include "model/Board.h"
#include "solver/SolverState.h"

namespace vg {

// Bits of a cell's mask, in the solver's slot order; the pass is always allowed, so a search can
// treat all five moves alike.
enum SolverSlot : unsigned { SlotMoveLeft, SlotMoveRight, SlotMoveUp, SlotMoveDown, SlotMovePass, SolverSlotCount };

class OpenSlots {
public:
    // A side is open when its wall slot is open and the neighbour is on the grid: the grid's edge
    // counts as a wall, so no board can lead a piece off the lattice.
    OpenSlots(const Lattice& board, Dimensions dims) {
        for (int row = 0; row < dims.rowCount; ++row) {
            for (int col = 0; col < dims.colCount; ++col) {
                const Cell cell{row, col};
                const auto open = [&board](bool onGrid, LatticePos slot) { return onGrid && At(board, slot) == SlotOpen; };
                const unsigned mask = (open(col > 0, SlotLeft(cell)) ? 1u << SlotMoveLeft : 0u) |
                                      (open(col < dims.colCount - 1, SlotRight(cell)) ? 1u << SlotMoveRight : 0u) |
                                      (open(row > 0, SlotAbove(cell)) ? 1u << SlotMoveUp : 0u) |
                                      (open(row < dims.rowCount - 1, SlotBelow(cell)) ? 1u << SlotMoveDown : 0u) |
                                      1u << SlotMovePass;
                masks_[PackCell(cell)] = static_cast<std::uint8_t>(mask);
            }
        }
    }

    // By a cell's field; cells off the grid allow nothing.
    unsigned Of(std::uint32_t field) const { return masks_[field]; }

private:
    std::array<std::uint8_t, CellMask + 1> masks_{};
};

}  // namespace vg
