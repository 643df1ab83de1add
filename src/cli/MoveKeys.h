// Move letters played as key presses, for the commands that play moves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/Game.h"

namespace vg::cli {

// nullopt when every letter is a move (U, D, L, R or P); otherwise a message naming the first other one.
std::optional<std::string> RefuseMoveLetters(std::string_view moves);

// Precondition: RefuseMoveLetters returned nullopt.
void PressMoveKeys(Game& game, std::string_view moves);

}  // namespace vg::cli
