// A list of moves played through the rules from a position, with nothing drawn.
#pragma once

#include <vector>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"
#include "rules/GameMode.h"
#include "rules/Turn.h"

namespace vg {

// Writes a decided turn's piece moves into the board, in order: each piece replaces whatever stood
// on its target.
void ApplyTurn(Lattice& board, const Turn& turn);

struct PlayedMoves {
    GameMode end = ModePlay;  // ModeExit after an escape, ModeDeadEnd after a catch
    int movesPlayed = 0;      // moves taken from the list, blocked ones included
};

// Plays the moves on the board from the position it holds, stopping once the game has ended.
PlayedMoves PlayMoves(Lattice& board, Dimensions dims, const MoveList& moves);

// The hero's cells as the moves are played from the position the board holds: where it stands, then where each
// move leaves it (a wait or a blocked move stays on its cell), until the game ends. Empty without a hero.
std::vector<Cell> HeroWalk(Lattice board, Dimensions dims, const MoveList& moves);

}  // namespace vg
