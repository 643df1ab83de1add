// Each move letter is the key a player would press, so that the commands play exactly as the window does.
#include "MoveKeys.h"

#include <iostream>
#include <optional>

#include "CommandFile.h"

namespace vg::cli {

namespace {

// nullopt when every letter is a move (U, D, L, R or P); otherwise a message naming the first other one.
std::optional<std::string> RefuseMoveLetters(std::string_view moves) {
    for (const char letter : moves) {
        if (!MoveFromLetter(letter)) return "Unknown move '" + std::string(1, letter) + "': moves are U, D, L, R and P";
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<ConsoleGame> PlayMovesOnFile(const std::string& fileName, std::string_view moves) {
    if (const auto refusal = RefuseMoveLetters(moves)) {
        std::cerr << *refusal << '\n';
        return nullptr;
    }
    auto played = std::make_unique<ConsoleGame>(fileName);
    if (!LoadCommandFile(played->game, played->messages, fileName)) return nullptr;
    for (const char letter : moves) {
        played->messages.Print(played->game.FormKeyDown(DirectionOf(*MoveFromLetter(letter)).key));
    }
    return played;
}

}  // namespace vg::cli
