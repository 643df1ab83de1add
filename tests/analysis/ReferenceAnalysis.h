// The reference analysis: the same figures found the plain way, position by position in ordered maps,
// with the rules' own pursuit and no table of the fast analysis.
#pragma once

#include "analysis/PuzzleFigures.h"
#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg::reference {

// Needs exactly one hero, one monster and one exit. The path is the solver's, which decides where the
// decisions are looked for; every other figure is found here.
PuzzleFigures AnalyseSlowly(const Lattice& board, Dimensions dims);

}  // namespace vg::reference
