// What the editor tells the level maker after each edit: the pieces still wrong, or the puzzle's verdict.
#pragma once

#include <string>

#include "analysis/PuzzleAnalysis.h"
#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

// "no hero", "2 monsters", ... joined by ", " when hero, monster and exit are not one each (whole-grid
// counts); otherwise "no escape", or "escape in N, rating R BAND" from the starting position the board shows.
std::string EditFeedback(const Lattice& board, Dimensions dims);
// The same, analysing in a workspace kept from one edit to the next.
std::string EditFeedback(const Lattice& board, Dimensions dims, AnalysisWorkspace& workspace);

}  // namespace vg
