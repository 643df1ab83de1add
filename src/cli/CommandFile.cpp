// The game shows a read error without the file or the line; a command reads the file first to name both.
#include "CommandFile.h"

#include <iostream>
#include <utility>
#include <variant>

#include "files/BoundedRead.h"
#include "files/LabyrinthText.h"

namespace vg::cli {

std::optional<std::string> LoadCommandFile(Game& game, const ConsoleMessages& messages, const std::string& fileName) {
    FileRead read = ReadLabyrinthBytes(fileName);
    if (!read.bytes) {
        std::cerr << CannotOpenMessage(fileName, read.why) << '\n';
        return std::nullopt;
    }
    const auto parsed = ParseLabyrinth(*read.bytes);
    if (const auto* error = std::get_if<ReadError>(&parsed)) {
        std::cerr << fileName << ": line " << error->line << ": " << error->message << '\n';
        return std::nullopt;
    }
    if (!messages.Print(game.Open(fileName, read)).Has<LabyrinthBegun>()) return std::nullopt;
    return std::move(read.bytes);
}

}  // namespace vg::cli
