// Whole-file reading and writing for labyrinth files.
#pragma once

#include <optional>
#include <string>

namespace vg {

// The file's bytes, or nullopt when it cannot be opened or read, or is refused by ReadLabyrinthBytes.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a temporary file beside the target, flushes it to the disk, renames it over the target and
// flushes the folder, so that after a failure, a crash or a power cut the target is the old file or
// the new one and no temporary is left behind. An existing target the user may not write is
// refused. Returns whether it succeeded.
bool ReplaceFile(const std::string& path, const std::string& contents);

// Whether ReplaceFile could write the path now: a file created beside it and removed at once, so
// nothing is left behind either way. For a caller that must know before long work.
bool CanReplaceFile(const std::string& path);

}  // namespace vg
