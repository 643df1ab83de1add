// What the analysis of a labyrinth's position graph finds: the figures the rating is built on.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/Technique.h"
#include "model/MoveList.h"

namespace vg {

// The number of distinct shortest escapes is counted up to this and no further: "at least" it.
inline constexpr std::uint64_t EscapeCountCap = 1'000'000;

// Lookaheads are counted up to this and no further: no one looks ahead move by move beyond it, and the
// looks of a large labyrinth would otherwise cover it whole for every decision.
inline constexpr int LookaheadHorizon = 30;

// A position along the first shortest escape from which some move leads, without a catch, to a
// position with no escape left.
struct DecisionPoint {
    int step = 0;        // the number of moves of the escape made before it
    int wrongMoves = 0;  // its moves that lose
    // How far a player must look ahead to see that the subtlest of them loses: the moves after it until
    // every line has been caught or has come back to a position already met on the way.
    int lookahead = 0;
};

struct PuzzleFigures {
    std::optional<int> escape;  // the moves of a shortest escape; nullopt when there is none
    std::uint64_t escapes = 0;  // the distinct shortest escapes, at most EscapeCountCap
    int positions = 0;          // reachable from the start, the start included
    int noEscapePositions = 0;  // those from which no escape exists
    std::vector<DecisionPoint> decisions;
    int lookahead = 0;                     // the deepest of the decisions' lookaheads; 0 without a decision
    std::optional<int> walk;               // the hero's walk to the exit with the monster taken away
    int unreachable = 0;                   // interior cells the hero never stands on in any reachable position
    int passes = 0;                        // in the first shortest escape
    MoveList path;                         // the first shortest escape, as the solver finds it
    std::vector<TechniqueUse> techniques;  // along the first shortest escape, by step, then in Technique's order
    std::optional<int> plainRun;           // the most moves of it in a row made from no decision; nullopt without
    std::optional<int> effort;             // a trial-and-error player's presses (TrialPlayer); nullopt without

    bool EscapesSaturated() const { return escapes >= EscapeCountCap; }
    int TechniqueCount(Technique technique) const;
    // Tenths of a percent of the positions with no escape, rounded half up.
    int NoEscapePermille() const;
};

}  // namespace vg
