// How far a player must look ahead to tell a losing move from the moves that keep an escape.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "analysis/PositionGraph.h"
#include "analysis/PuzzleFigures.h"

namespace vg {

// A player tells a losing move from the right ones in one of two ways, whichever comes first:
// - the right moves lead nearer the exit than the losing one could: within d moves after the move,
//   some line of a right move reaches a cell a shorter walk from the exit (the monster taken away in
//   the walk, not in the lines) than any line of the losing move reaches;
// - the losing move runs out of lines: d moves after it, every line has been caught or has come back
//   to a position met before.
// The lookahead of the losing move is the smaller d; 0 when the right moves look better at once. It is
// counted up to LookaheadHorizon and no further.

class LookaheadSearch {
public:
    LookaheadSearch();
    ~LookaheadSearch();

    // For the graph just built; `walkToExit` holds, by a cell's packed field, its walk to the exit
    // with the monster taken away. Both must outlive the calls below.
    void Begin(const PositionGraph& graph, std::span<const int> walkToExit);

    // The lookahead of each losing move from a position; its other moves, and its move onto the exit
    // when it has one, keep an escape.
    std::vector<int> Lookaheads(std::uint32_t position, std::span<const std::uint32_t> losing);

private:
    class Moves;
    class Look;

    int LookaheadOf(std::uint32_t losing);

    const PositionGraph* graph_ = nullptr;
    std::span<const int> walkToExit_;
    std::unique_ptr<Moves> moves_;
    std::unique_ptr<Look> right_;
    std::unique_ptr<Look> wrong_;
};

}  // namespace vg
