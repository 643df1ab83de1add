// A labyrinth's identity for what the player has done with it: its content, not its file name or solution.
#pragma once

#include <string>

#include "model/Boards.h"

namespace vg {

// Sixteen lower-case hex digits; equal for equal walls, pieces, exit and size, whatever the file is called.
std::string LabyrinthKey(const Lattice& stored, Dimensions dims);

}  // namespace vg
