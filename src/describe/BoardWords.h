// The position in words, for players who listen instead of look: the whole board (the W key), the walls around the
// hero (Shift+W), one cell (the review cursor) and the hint's direction, as messages each front end renders in the
// player's language.
#pragma once

#include "model/Lattice.h"
#include "model/PositionFacts.h"
#include "play/PlayState.h"
#include "texts/Message.h"

namespace vg {

// "Labyrinth of 5 rows and 5 columns. Play mode. Hero at row 5, column 1. Monster at row 5, column 5. Exit on the
// top side, column 2."
Message DescribeBoard(const PlayState& play);
// Where the pieces stand: "Hero at row 4, column 1. Monster at row 5, column 3."
Message PiecePlaces(const PositionFacts& facts);
// The walls around the hero, and the exit or the monster beside it; after a catch the cell it was caught on with
// its walls, after an escape the escape.
Message WallsAroundHero(const PlayState& play);
// One cell, as the review cursor and the editor's cursor tell it: "Row 3, column 4: walls up and left; monster
// here; exit down."
Message DescribeCell(const PlayState& play, Cell cell);
// The direction of the hint's first move, towards `cell`.
Message HintWords(const PlayState& play, Cell cell);

}  // namespace vg
