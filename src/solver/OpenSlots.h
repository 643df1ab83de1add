// Which moves each cell allows, read from the lattice once per solve so that the search never
// looks at wall slots again.
#pragma once

#include <array>
#include <cstdint>

#include "model/Geometry.h"
#include "solver/PackedState.h"

namespace vg {

// Bits of a cell's mask, in the solver's slot order; the pass is always allowed, so a search can
// treat all five moves alike.
enum SolverSlot : unsigned { SlotMoveLeft, SlotMoveRight, SlotMoveUp, SlotMoveDown, SlotMovePass, SolverSlotCount };

// The moves in slot order, which decides which of several shortest escapes the search finds.
inline constexpr std::array<MoveCode, SolverSlotCount> SlotCodes = {MoveLeft, MoveRight, MoveUp, MoveDown, MovePass};

class OpenSlots {
public:
    // A side is open when its wall slot is open and the neighbour is on the grid: the grid's edge
    // counts as a wall, so no board can lead a piece off the lattice. The one open side of a cell
    // that leads onto the exit is also noted, so that a search tests for the exit once per cell
    // instead of once per move.
    OpenSlots(const Lattice& board, Dimensions dims, Cell exit) {
        for (int row = 0; row < dims.rowCount; ++row) {
            for (int col = 0; col < dims.colCount; ++col)
                masks_[PackCell({row, col})] = MaskOf(board, dims, {row, col}, exit);
        }
    }

    // By a cell's field; cells off the grid allow nothing.
    unsigned Of(std::uint32_t field) const { return masks_[field]; }

    // A mask's moves, one bit per slot, and its slot onto the exit plus one, or 0.
    static unsigned Moves(unsigned mask) { return mask & ((1u << SolverSlotCount) - 1); }
    static unsigned ExitSlotPlusOne(unsigned mask) { return mask >> ExitShift; }

private:
    static constexpr unsigned ExitShift = SolverSlotCount;

    static std::uint8_t MaskOf(const Lattice& board, Dimensions dims, Cell cell, Cell exit) {
        unsigned mask = 1u << SlotMovePass;
        for (unsigned side = 0; side < SlotMovePass; ++side) {
            const Direction& direction = DirectionOf(SlotCodes[side]);
            const Cell next = Neighbour(cell, direction.code);
            if (!IsOnGrid(dims, next) || At(board, direction.slot(cell)) != SlotOpen) continue;
            mask |= 1u << side;
            if (next == exit) mask |= (side + 1) << ExitShift;
        }
        return static_cast<std::uint8_t>(mask);
    }

    std::array<std::uint8_t, CellMask + 1> masks_{};
};

}  // namespace vg
