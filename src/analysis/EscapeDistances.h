// Every position's moves to the exit and its number of shortest escapes, by a search backwards from the exit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/PositionGraph.h"

namespace vg {

// A position's moves to the exit when no escape is left from it.
inline constexpr std::uint32_t NoEscapeDistance = UINT32_MAX;

// What the backward search finds of a position, side by side, as the search reads both at once.
struct PositionEscape {
    std::uint32_t distance;  // moves to the exit, NoEscapeDistance when lost
    std::uint32_t ways;      // shortest escapes from the position, saturated at EscapeCountCap
};

class EscapeDistances {
public:
    // For the graph just built; the memory is kept for the next one.
    void Find(PositionGraph& graph);

    // By position.
    std::span<const PositionEscape> All() const { return {escapes_.data(), size_}; }

private:
    std::vector<PositionEscape> escapes_;
    // A position with its state, so that taking it from the queue reads nothing more to find its moves in.
    struct Queued {
        std::uint32_t position;
        std::uint32_t state;
    };

    std::vector<Queued> queue_;
    std::size_t size_ = 0;
};

}  // namespace vg
