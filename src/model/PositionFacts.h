// What a position shows, as facts a description in words is made of: the size, where the pieces stand, which side
// of the rim the exit is on, and what lies around a cell.
#pragma once

#include <array>
#include <optional>

#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

// An interior cell by its row and column, both counted from 1 at the top left.
struct Place {
    int row = 0;
    int col = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

enum class RimSide { Top, Bottom, Left, Right };

// The exit by the side of the rim it is on and the row (left or right side) or column (top or bottom) it faces.
struct ExitPlace {
    RimSide side = RimSide::Top;
    int along = 0;
    friend bool operator==(const ExitPlace&, const ExitPlace&) = default;
};

struct PositionFacts {
    int rows = 0;
    int cols = 0;
    // The pieces as the rules find them: the last in reading order; none when the board has none.
    std::optional<Place> hero;
    std::optional<Place> monster;
    // The exit, or after an escape the rim cell the hero stands on, which was the exit.
    std::optional<ExitPlace> exit;
    friend bool operator==(const PositionFacts&, const PositionFacts&) = default;
};

PositionFacts DescribePosition(const Lattice& board, Dimensions dims);

// What lies beyond each side of a cell, in the order of WalkingMoves (up, down, left, right).
enum class Beyond { Open, Wall, Exit, Monster };
using Surroundings = std::array<Beyond, 4>;

Surroundings SurroundingsOf(const Lattice& board, Cell cell);

// The place of an interior cell: the ring is row and column 0, so the counts need no shift.
constexpr Place PlaceOf(Cell cell) { return {cell.row, cell.col}; }

}  // namespace vg
