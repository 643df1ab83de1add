// What the editor tells the level maker after each edit: the pieces still wrong, or the puzzle's verdict.
#pragma once

#include "analysis/PuzzleAnalysis.h"
#include "model/Geometry.h"
#include "model/Lattice.h"
#include "texts/Message.h"

namespace vg {

// An EditVerdict message whose parts are "no hero", "2 monsters", ... when hero, monster and exit are not one
// each (whole-grid counts); otherwise "no escape", or "escape in N (the only one)" or "escape in N" and "K equal
// escapes", then "rating R BAND", from the starting position the board shows.
Message EditFeedback(const Lattice& board, Dimensions dims);
// The same, analysing in a workspace kept from one edit to the next.
Message EditFeedback(const Lattice& board, Dimensions dims, AnalysisWorkspace& workspace);

}  // namespace vg
