// The effort of a player who finds the way out by trial and error: the presses it takes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/PositionGraph.h"

namespace vg {

// The player remembers every position it has stood in and never makes a move back into one. From each
// position it tries the moves it has not tried yet, the one that takes the hero nearest the exit by
// the walls alone first (in slot order among equals); when none is left it takes its last move back.
// Each move and each move taken back is a press; a move into a catch it sees coming and never makes.
// It stops on the move onto the exit. The presses grow with the lost lines that look good and the
// length of the way out, which is what a labyrinth costs a player who does not look ahead.
class TrialPlayer {
public:
    // For the graph just built; `walkToExit` holds, by a cell's packed field, its walk to the exit with the
    // monster taken away. nullopt when the player exhausts every position without finding the exit.
    std::optional<int> Presses(const PositionGraph& graph, std::span<const int> walkToExit);

private:
    struct Standing {
        std::uint32_t position;
        unsigned tried;  // the moves tried from it, as a mask of solver slots
    };

    std::vector<std::uint8_t> seen_;  // by position, kept between labyrinths
    std::vector<Standing> line_;      // the positions stood in, the start first
};

}  // namespace vg
