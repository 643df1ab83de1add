// A depth-first walk of the position graph in the order a hopeful player would try the moves.
#include "analysis/TrialPlayer.h"

#include <algorithm>
#include <climits>

#include "solver/OpenSlots.h"
#include "solver/PackedState.h"

namespace vg {

namespace {

// The untried move from a position to a position not stood in yet that brings the hero nearest the exit;
// SolverSlotCount when there is none.
unsigned NextTry(const PositionGraph& graph, std::span<const int> walkToExit, std::uint32_t position, unsigned tried,
                 const std::vector<std::uint8_t>& seen) {
    unsigned best = SolverSlotCount;
    int bestWalk = INT_MAX;
    for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
        if ((tried & (1u << slot)) != 0) continue;
        const std::uint32_t next = graph.Next(position, slot);
        if (next == PositionGraph::NoPosition || seen[next] != 0) continue;
        const int walk = walkToExit[HeroField(graph.State(next))];
        if (walk < bestWalk) {
            best = slot;
            bestWalk = walk;
        }
    }
    return best;
}

}  // namespace

std::optional<int> TrialPlayer::Presses(const PositionGraph& graph, std::span<const int> walkToExit) {
    seen_.assign(graph.Size(), 0);
    line_.clear();
    line_.push_back({graph.Start(), 0});
    seen_[graph.Start()] = 1;
    int presses = 0;
    while (!line_.empty()) {
        Standing& here = line_.back();
        if (graph.ExitSlotPlusOne(here.position) != 0) return presses + 1;
        const unsigned slot = NextTry(graph, walkToExit, here.position, here.tried, seen_);
        ++presses;
        if (slot == SolverSlotCount) {
            line_.pop_back();
            continue;
        }
        here.tried |= 1u << slot;
        const std::uint32_t next = graph.Next(here.position, slot);
        seen_[next] = 1;
        line_.push_back({next, 0});
    }
    return std::nullopt;
}

}  // namespace vg
