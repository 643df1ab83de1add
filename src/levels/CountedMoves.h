// A number of moves as a level maker reads it: "1 move", "6 moves".
#pragma once

#include <string>

namespace vg {

inline std::string CountedMoves(int count) { return std::to_string(count) + (count == 1 ? " move" : " moves"); }

}  // namespace vg
