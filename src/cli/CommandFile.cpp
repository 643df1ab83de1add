// A file read for a command: a refusal names the file, and a read error the line its message carries.
#include "CommandFile.h"

#include <iostream>
#include <utility>
#include <variant>

#include "files/BoundedRead.h"
#include "files/LabyrinthText.h"
#include "texts/EnglishText.h"

namespace vg::cli {

std::optional<std::string> LoadCommandFile(Game& game, const ConsoleMessages& messages, const std::string& fileName) {
    FileRead read = ReadLabyrinthBytes(fileName);
    if (!read.bytes) {
        std::cerr << EnglishText(CannotOpenMessage(fileName, read.why)) << '\n';
        return std::nullopt;
    }
    const auto parsed = ParseLabyrinth(*read.bytes);
    if (const auto* error = std::get_if<ReadError>(&parsed)) {
        std::cerr << fileName << ": line " << FailingLine(error->message) << ": " << EnglishText(error->message)
                  << '\n';
        return std::nullopt;
    }
    if (!messages.Print(game.Open(fileName, read)).Has<LabyrinthBegun>()) return std::nullopt;
    return std::move(read.bytes);
}

}  // namespace vg::cli
