// The moves made since the last restart, kept the way a player counts them, beside a running game.
#pragma once

#include "model/MoveList.h"
#include "model/PieceScans.h"
#include "session/Game.h"

namespace vg::test {

class MoveModel {
public:
    // Presses `key` in `game` and notes what the player saw: a step counts when the hero left
    // its cell, a pass when it was made in play; undo takes back one move, restart all of them.
    template <typename Session>
    void Press(Session& game, Key key) {
        const GameMode mode = game.Play().Mode();
        const auto hero = FindLast(game.Play().Board(), game.Play().Dims(), CellHero, ScanArea::Interior);
        game.FormKeyDown(key);
        if (mode == ModeEdit) return;
        if (key == Key::Backspace) return moves_.RemoveLastMove();
        if (key == Key::Enter) return moves_.ClearMoves();
        if (mode != ModePlay || !hero) return;
        if (key == Key::Space || At(game.Play().Board(), *hero) != CellHero) moves_.AppendMove(MoveFor(key));
    }

    // Editing, reading a file and recording a solution all start from an empty history.
    void Clear() { moves_.ClearMoves(); }

    const MoveList& Moves() const { return moves_; }

private:
    static MoveCode MoveFor(Key key) {
        for (const Direction& direction : Directions) {
            if (direction.key == key) return direction.code;
        }
        return MovePass;
    }

    MoveList moves_;
};

}  // namespace vg::test
