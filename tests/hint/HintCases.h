// Positions with the escape left from them, shared by the core function's tests and vantor-cli hint's.
//
// one-pass-too-many: a 2 by 3 interior whose exit lies above the top-left cell, which a wall parts
// from the rest of the top row; the hero starts below that cell, two steps from the exit. One pass
// brings the monster beside him, and then every move ends in a catch.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "SolverFixtures.h"
#include "solver/EscapeFromHere.h"

namespace vg::test {

struct HintCase {
    const char* name;
    const char* file;  // in the test data folder
    const char* moves;
    const char* mode;  // as vantor-cli prints it
    EscapeState state;
    const char* escape;  // the length as vantor-cli prints it, or "none"
    const char* hint;
    const char* path;
    friend void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }
};

inline constexpr HintCase HintCases[] = {
    {"WorkedExampleFromTheStart", "worked-example.lbr", "", "Play", EscapeState::Escapable, "6", "U", "UUURUU"},
    {"WorkedExampleAfterThreeMoves", "worked-example.lbr", "UUU", "Play", EscapeState::Escapable, "3", "R", "RUU"},
    {"WorkedExampleAfterARefusedStep", "worked-example.lbr", "L", "Play", EscapeState::Escapable, "6", "U", "UUURUU"},
    {"WorkedExampleAfterAStepOffThePath", "worked-example.lbr", "R", "Play", EscapeState::Trapped, "none", "none", ""},
    {"WorkedExampleAfterTheEscape", "worked-example.lbr", "UUURUU", "Exit", EscapeState::Escaped, "0", "none", ""},
    {"WorkedExampleAfterACatch", "worked-example.lbr", "PP", "Dead-end", EscapeState::Caught, "none", "none", ""},
    {"EscapeThroughTheBottomRing", "solver/exit-below-hero.lbr", "D", "Exit", EscapeState::Escaped, "0", "none", ""},
    {"OnePassTooManyFromTheStart", "hint/one-pass-too-many.lbr", "", "Play", EscapeState::Escapable, "2", "U", "UU"},
    {"OnePassTooManyLeavesNoEscape", "hint/one-pass-too-many.lbr", "P", "Play", EscapeState::Trapped, "none", "none",
     ""},
    {"OnePassTooManyThenACatch", "hint/one-pass-too-many.lbr", "PU", "Dead-end", EscapeState::Caught, "none", "none",
     ""},
};

// The positions a test keeps, in the table's order.
template <typename Keep>
std::vector<HintCase> HintCasesWhere(Keep keep) {
    std::vector<HintCase> kept;
    for (const HintCase& c : HintCases)
        if (keep(c)) kept.push_back(c);
    return kept;
}

// Labyrinths that the solver refuses, whatever the moves: each position after a catch has a hero
// left, or has none from the start, so only the labyrinth tells it from a catch or a game in play.
struct RefusedCase {
    const char* name;
    const char* file;  // in the test data folder
    const char* moves;
    const char* refusal;
    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.file << " after '" << c.moves << "'"; }
};

inline constexpr RefusedCase RefusedCases[] = {
    {"TwoHeroesFromTheStart", "hint/two-heroes.lbr", "",
     "Cannot solve: the labyrinth must hold exactly one hero, it holds 2."},
    {"TwoHeroesAfterTwoPasses", "hint/two-heroes.lbr", "PP",
     "Cannot solve: the labyrinth must hold exactly one hero, it holds 2."},
    {"NoHero", "hint/no-hero.lbr", "", "Cannot solve: the labyrinth must hold exactly one hero, it holds 0."},
    {"NoMonsterAfterTwoMoves", "solver/no-monster.lbr", "UU",
     "Cannot solve: the labyrinth must hold exactly one monster, it holds 0."},
};

}  // namespace vg::test
