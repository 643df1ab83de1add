// Each move letter is the key a player would press, so that the commands play exactly as the window does.
#include "cli/MoveKeys.h"

namespace vg::cli {

namespace {

std::optional<Key> KeyForLetter(char letter) {
    switch (letter) {
        case 'U': return Key::Up;
        case 'D': return Key::Down;
        case 'L': return Key::Left;
        case 'R': return Key::Right;
        case 'P': return Key::Space;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> RefuseMoveLetters(std::string_view moves) {
    for (const char letter : moves) {
        if (!KeyForLetter(letter)) return "Unknown move '" + std::string(1, letter) + "': moves are U, D, L, R and P";
    }
    return std::nullopt;
}

void PressMoveKeys(Game& game, std::string_view moves) {
    for (const char letter : moves) game.FormKeyDown(*KeyForLetter(letter));
}

std::string ModeName(GameMode mode) {
    switch (mode) {
        case ModeDeadEnd: return "Dead-end";
        case ModeExit: return "Exit";
        case ModeEdit: return "Edit";
        default: return "Play";
    }
}

}  // namespace vg::cli
