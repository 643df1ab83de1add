// Move letters played as key presses, for the commands that play moves.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Commands.h"
#include "ConsoleMessages.h"
#include "session/Game.h"

namespace vg::cli {

// The arguments of the commands that play moves on a file.
inline constexpr Argument FileArgument{"FILE", "Labyrinth file (.lbr)"};
inline constexpr Argument MovesArgument{"MOVES", "Move letters, as key presses in play"};

// A game without a screen, its messages on stderr.
struct ConsoleGame {
    explicit ConsoleGame(const std::string& subject) : messages(subject) { game.Start(); }
    ConsoleMessages messages;
    Game game;
};

// The file read as Open reads it and the moves pressed as keys from its starting position; null, with
// the reason on stderr, when a letter is no move (checked before the file is read) or the file cannot
// be read.
std::unique_ptr<ConsoleGame> PlayMovesOnFile(const std::string& fileName, std::string_view moves);

}  // namespace vg::cli
