// The positions of a labyrinth from which no escape is left, whatever the hero does.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg {

class LostPositions {
public:
    // Every position reachable from the labyrinth's start that has no escape. Precondition: RefuseUnsolvable
    // returned nullopt.
    static LostPositions Of(const Lattice& board, Dimensions dims);

    // Whether the position is lost; one the start does not reach counts as not lost.
    bool Lost(Cell hero, Cell monster) const;
    // How many lost positions the start reaches.
    std::uint32_t Count() const { return count_; }

private:
    // One bit by packed state: 2^20 bits, whatever the board's size, so that a lookup is one shift.
    std::vector<std::uint64_t> bits_;
    std::uint32_t count_ = 0;
};

}  // namespace vg
