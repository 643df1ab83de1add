// How many passes a list of moves holds: a measure of how hard an escape is.
#pragma once

#include "model/MoveList.h"

namespace vg {

inline int CountPasses(const MoveList& moves) {
    int passes = 0;
    for (const MoveCode code : moves) passes += code == MovePass ? 1 : 0;
    return passes;
}

}  // namespace vg
