// Whole-file reading and writing for labyrinth files.
#pragma once

#include <optional>
#include <string>

namespace vg {

// The file's bytes, or nullopt when it cannot be opened or read (a folder, say).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a temporary file beside the target and renames it over the target, so a failed
// write leaves the old file as it was and no temporary behind. Returns whether it succeeded.
bool ReplaceFile(const std::string& path, const std::string& contents);

// Whether ReplaceFile could write the path now: a file created beside it and removed at once, so
// nothing is left behind either way. For a caller that must know before long work.
bool CanReplaceFile(const std::string& path);

}  // namespace vg
