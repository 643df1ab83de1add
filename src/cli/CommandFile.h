// A labyrinth file read for a command as Open reads it, with messages that name the file.
#pragma once

#include <optional>
#include <string>

#include "ConsoleMessages.h"
#include "session/Game.h"

namespace vg::cli {

// The file's text when the game has read it; otherwise nullopt, and the reason is on stderr:
// "Cannot open file FILE", or "FILE: line N: " before the game's own message for a read error, N from the message.
std::optional<std::string> LoadCommandFile(Game& game, const ConsoleMessages& messages, const std::string& fileName);

}  // namespace vg::cli
