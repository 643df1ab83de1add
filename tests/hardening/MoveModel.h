// The moves made since the last restart, kept the way a player counts them, beside a running game.
#pragma once

#include "model/MoveList.h"
#include "rules/Game.h"

namespace vg::test {

class MoveModel {
public:
    // Presses `key` in `game` and notes what the player saw: a step counts when the hero left
    // its cell, a pass when it was made in play; undo takes back one move, restart all of them.
    void Press(Game& game, Key key) {
        const GameMode mode = game.Mode();
        const auto hero = FindLast(game.PlayBoard(), game.Dims(), CellHero, ScanArea::Interior);
        game.FormKeyDown(key);
        if (mode == ModeEdit) return;
        if (key == Key::Backspace) return moves_.RemoveLastMove();
        if (key == Key::Enter) return moves_.ClearMoves();
        if (mode != ModePlay || !hero) return;
        if (key == Key::Space || At(game.PlayBoard(), *hero) != CellHero) moves_.AppendMove(MoveFor(key));
    }

    // Editing, reading a file and recording a solution all start from an empty history.
    void Clear() { moves_.ClearMoves(); }

    const MoveList& Moves() const { return moves_; }

private:
    static MoveCode MoveFor(Key key) {
        switch (key) {
        case Key::Up: return MoveUp;
        case Key::Down: return MoveDown;
        case Key::Left: return MoveLeft;
        case Key::Right: return MoveRight;
        default: return MovePass;
        }
    }

    MoveList moves_;
};

}  // namespace vg::test
