// One hero move decided by the rules alone: what it leads to and the piece moves that show it.
#pragma once

#include <optional>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "rules/Pursuit.h"

namespace vg {

enum class TurnOutcome { Blocked, Moved, Caught, Escaped };

// One piece moving by one cell; the piece is whatever stands on `from`.
struct PieceMove {
    Cell from;
    Cell to;
};

// A decided turn, in the order the pieces move: the hero's step (none for a pass), then the
// monster's steps. A blocked turn moves nothing; an escape gets no monster reply.
struct Turn {
    TurnOutcome outcome = TurnOutcome::Blocked;
    std::optional<PieceMove> hero;
    Cell monster;  // where the monster's steps start
    MonsterSteps monsterSteps;
};

// Decides the hero's move on the board without changing it. The hero and the monster are the last
// ones in an interior scan; a step is refused by a wall, by the monster, or when there is no hero,
// and a code outside 0 to 4 is refused like a blocked step. The monster answers the last hero
// standing after the step, and only wall slots steer it.
Turn DecideTurn(const Lattice& board, Dimensions dims, int moveCode);

// The monster's steps of a decided turn as piece moves, in order.
template <typename Visit>
void ForEachMonsterMove(const Turn& turn, Visit&& visit) {
    Cell from = turn.monster;
    for (int step = 0; step < turn.monsterSteps.count; ++step) {
        const Cell to = turn.monsterSteps.to[step];
        visit(PieceMove{from, to});
        from = to;
    }
}

}  // namespace vg
