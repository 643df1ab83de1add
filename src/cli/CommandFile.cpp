// The game shows a read error without the file or the line; a command reads the file first to name both.
#include "CommandFile.h"

#include <iostream>
#include <variant>

#include "files/FileIO.h"
#include "files/LabyrinthText.h"

namespace vg::cli {

std::optional<std::string> LoadCommandFile(Game& game, const std::string& fileName) {
    auto text = ReadWholeFile(fileName);
    if (!text) {
        std::cerr << "Cannot open file " << fileName << '\n';
        return std::nullopt;
    }
    const auto parsed = ParseLabyrinth(*text);
    if (const auto* error = std::get_if<ReadError>(&parsed)) {
        std::cerr << fileName << ": line " << error->line << ": " << error->message << '\n';
        return std::nullopt;
    }
    if (!game.LoadLabyrinth(fileName)) return std::nullopt;
    return text;
}

}  // namespace vg::cli
