// The shortest escape from a position in play, rather than from a labyrinth's start.
#pragma once

#include <string>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"

namespace vg {

// A shortest escape from the play board as it stands, found by the same search as the solver.
struct EscapeFromHere {
    enum class State { Escapable, Trapped, Escaped, Caught, Refused } state;
    MoveList moves;
    std::string refusal;
};

// Escaped: the hero stands where the exit was, no exit is left. Caught: no hero is left. Refused:
// otherwise not exactly one hero, one monster and one exit, with the solver's reason. Else the
// search from this position: Escapable with the moves, or Trapped.
EscapeFromHere FindEscapeFromHere(const Lattice& board, Dimensions dims);

}  // namespace vg
