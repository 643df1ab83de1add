// Each move letter is the key a player would press, so that the commands play exactly as the window does.
#include "MoveKeys.h"

namespace vg::cli {

std::optional<std::string> RefuseMoveLetters(std::string_view moves) {
    for (const char letter : moves) {
        if (!MoveFromLetter(letter)) return "Unknown move '" + std::string(1, letter) + "': moves are U, D, L, R and P";
    }
    return std::nullopt;
}

void PressMoveKeys(Game& game, std::string_view moves) {
    for (const char letter : moves) game.FormKeyDown(DirectionOf(*MoveFromLetter(letter)).key);
}

}  // namespace vg::cli
