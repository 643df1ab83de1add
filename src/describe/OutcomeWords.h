// What a command did, in words: worked out from the outcome the command returned and from what the player asked,
// never from the board before and after it.
#pragma once

#include <optional>

#include "model/Geometry.h"
#include "play/PlayState.h"
#include "session/Game.h"
#include "session/Outcome.h"
#include "texts/Message.h"

namespace vg {

// What the player asked of the game, as far as its words need it: a step (in the direction, when the front end
// knows it), a move taken back, the game started again, nothing that changes the game (Backspace before the first
// move), or anything else.
enum class Asked { Step, UndoMove, Restart, Nothing, Other };
struct Request {
    Asked asked = Asked::Other;
    std::optional<MoveCode> move;
    friend bool operator==(const Request&, const Request&) = default;
};

// What a key or a press asks of the game as it stands, as Game::FormKeyDown and Game::FormMouseDown decide it.
Request RequestOfKey(Key key, const PlayState& play);
Request RequestOfPress(MouseButton button, const PlayState& play);

// The words for the outcome, given the position the command left: a labyrinth begun with its name and the whole
// board, a move with where the pieces stand, a catch, an escape with its moves, a move taken back, a start again,
// a board shown anew, a hint. None when nothing a listener needs to hear happened.
std::optional<Message> OutcomeWords(const Request& request, const Outcome& outcome, const PlayState& after);

}  // namespace vg
