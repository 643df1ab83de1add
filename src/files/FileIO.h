// Whole-file reading and writing for labyrinth files.
#pragma once

#include <optional>
#include <string>

namespace vg {

// The file's bytes, or nullopt when it cannot be opened or read, or is refused by ReadLabyrinthBytes.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a temporary file beside the target and renames it over the target, so a failed
// write leaves the old file as it was and no temporary behind. Returns whether it succeeded.
bool ReplaceFile(const std::string& path, const std::string& contents);

}  // namespace vg
