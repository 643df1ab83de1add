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
    // counts as a wall, so no board can lead a piece off the lattice. The one open side of a cell
    // that leads onto the exit is also noted, so that a search tests for the exit once per cell
    // instead of once per move.
    OpenSlots(const Lattice& board, Dimensions dims, Cell exit) {
        for (int row = 0; row < dims.rowCount; ++row) {
            for (int col = 0; col < dims.colCount; ++col) {
                const Cell cell{row, col};
                const auto open = [&board](bool onGrid, LatticePos slot) { return onGrid && At(board, slot) == SlotOpen; };
                const std::array<bool, SlotMovePass> sides = {
                    open(col > 0, SlotLeft(cell)), open(col < dims.colCount - 1, SlotRight(cell)),
                    open(row > 0, SlotAbove(cell)), open(row < dims.rowCount - 1, SlotBelow(cell))};
                const std::array<Cell, SlotMovePass> neighbours = {
                    {{row, col - 1}, {row, col + 1}, {row - 1, col}, {row + 1, col}}};
                unsigned mask = 1u << SlotMovePass;
                for (unsigned side = 0; side < SlotMovePass; ++side) {
                    if (!sides[side]) continue;
                    mask |= 1u << side;
                    if (neighbours[side] == exit) mask |= (side + 1) << ExitShift;
                }
                masks_[PackCell(cell)] = static_cast<std::uint8_t>(mask);
            }
        }
    }

    // By a cell's field; cells off the grid allow nothing.
    unsigned Of(std::uint32_t field) const { return masks_[field]; }

    // A mask's moves, one bit per slot, and its slot onto the exit plus one, or 0.
    static unsigned Moves(unsigned mask) { return mask & ((1u << SolverSlotCount) - 1); }
    static unsigned ExitSlotPlusOne(unsigned mask) { return mask >> ExitShift; }

private:
    static constexpr unsigned ExitShift = SolverSlotCount;

    std::array<std::uint8_t, CellMask + 1> masks_{};
};

}  // namespace vg
