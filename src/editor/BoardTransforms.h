// The editor's whole-board edits: each gives the labyrinth a board becomes, its size included.
#pragma once

#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

struct ShapedBoard {
    Lattice board{};
    Dimensions dims;
};

// Every inner wall taken away; the rim, the pieces and the exit stay.
ShapedBoard WithoutInnerWalls(const Lattice& board, Dimensions dims);
// Reflected about the middle column, or the middle row: walls, pieces and the exit alike.
ShapedBoard MirroredLeftRight(const Lattice& board, Dimensions dims);
ShapedBoard MirroredTopBottom(const Lattice& board, Dimensions dims);
// Turned a quarter clockwise: R rows of C columns become C rows of R columns.
ShapedBoard TurnedQuarter(const Lattice& board, Dimensions dims);
// The same labyrinth at another size, held at its top-left corner: the interior cells and the walls between
// them that still fit stay, the new cells are empty and open, the rim is closed again, and each exit stays on
// its side of the rim, at the cell of that side nearest to where it stood.
ShapedBoard Resized(const Lattice& board, Dimensions from, Dimensions to);

}  // namespace vg
