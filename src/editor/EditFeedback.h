// What the editor tells the level maker after each edit: the pieces still wrong, or the solver's verdict.
#pragma once

#include <string>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "solver/Solver.h"

namespace vg {

// "no hero", "2 monsters", ... joined by ", " when hero, monster and exit are not one each (whole-grid
// counts); otherwise "no escape" or "escape in N" from the starting position the board shows.
std::string EditFeedback(const Lattice& board, Dimensions dims);
// The same, searching in a workspace kept from one edit to the next.
std::string EditFeedback(const Lattice& board, Dimensions dims, SolverWorkspace& workspace);

}  // namespace vg
