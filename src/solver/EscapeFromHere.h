// The shortest escape from a position in the middle of a game, for hints and for playing the rest.
#pragma once

#include <optional>
#include <string>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"
#include "texts/Message.h"

namespace vg {

enum class EscapeState {
    Escapable,  // the hero is in play and a path leads out
    Trapped,    // the hero is in play, but every path ends in a catch or goes on for ever
    Escaped,    // the hero stands on the exit cell
    Caught,     // the monster stands on the hero's last cell
    Refused,    // the labyrinth cannot be solved at all
};

struct EscapeFromHere {
    EscapeState state = EscapeState::Refused;
    MoveList path;                   // the solver's first shortest escape from the position; empty unless Escapable
    std::optional<Message> refusal;  // what is wrong with the labyrinth, in the solver's words; only when Refused

    // The moves still needed: 0 after the escape, nullopt when no escape can follow.
    std::optional<int> Length() const;
    // The first move of the path: nullopt when there is no move to make.
    std::optional<MoveCode> FirstMove() const;
};

// `labyrinth` is the board play started from (the stored board) and `position` the play board as
// it stands. The labyrinth is refused as the solver refuses it, so that a labyrinth without a hero
// never reads as a catch; the position is then told apart by its hero alone: none after a catch,
// on the ring after the escape, which has replaced the exit. From any other position the search is
// the solver's own, so the path is the one a solve of a labyrinth starting there would find.
// A position that play cannot reach from the labyrinth (no monster, say) is refused too.
EscapeFromHere FindEscapeFromHere(const Lattice& labyrinth, const Lattice& position, Dimensions dims);

}  // namespace vg
