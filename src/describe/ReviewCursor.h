// The review cursor: a cell of the board a listener looks at without moving the hero, told in words as it moves.
#pragma once

#include <optional>

#include "model/Lattice.h"
#include "play/PlayState.h"
#include "texts/Message.h"

namespace vg {

class ReviewCursor {
public:
    // The cell looked at; none while the cursor is hidden, or once its cell has left the board (a smaller one).
    std::optional<Cell> Where(const PlayState& play) const;

    // One cell further; a hidden cursor steps from the hero's cell. At the labyrinth's edge the cursor stays and
    // says so.
    Message Step(const PlayState& play, MoveCode direction);
    // To a piece's cell, or the cell in front of the exit; the words of that cell, or that there is no such piece.
    Message ToHero(const PlayState& play);
    Message ToMonster(const PlayState& play);
    Message ToExit(const PlayState& play);
    // Hidden until the next look (after a move, or when a labyrinth begins).
    void Hide() { cell_.reset(); }

private:
    Message Onto(const PlayState& play, std::optional<Cell> cell, MessageId missing);

    std::optional<Cell> cell_;
};

}  // namespace vg
