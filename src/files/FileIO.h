// Whole-file reading and writing for labyrinth files.
#pragma once

#include <optional>
#include <string>

#include "texts/Message.h"

namespace vg {

// The file's bytes, or nullopt when it cannot be opened or read, or is refused by ReadLabyrinthBytes.
std::optional<std::string> ReadWholeFile(const std::string& path);

// A write's outcome: ok, or why not, in plain words ("a device, not a file", "no space left on the device").
struct FileWrite {
    bool ok = false;
    std::optional<Message> why;  // set when not ok
};

// Writes the new file beside the target (unnamed where the file system allows, so that a save killed then
// leaves nothing), flushes it to the disk, renames it over the target and flushes the folder, so that after a
// failure, a crash or a power cut the target is the old file or the new one. The new file takes over the old
// one's mode, owner, group and extended attributes (its ACLs among them) as far as the file system has them and
// the user may set them. A failed save leaves nothing behind, and what saves of the same target left when they
// were killed is cleared first (RemoveStrays). Only a regular file the user may write is replaced, through the
// links that lead to it (FindSaveTarget); anything else is refused and left as it was. Every name the folder
// allows can be saved.
FileWrite ReplaceFile(const std::string& path, const std::string& contents);

// Whether ReplaceFile could write the path now, with the same refusals: a file created beside it and
// removed at once, so nothing is left behind either way. For a caller that must know before long work.
FileWrite CanReplaceFile(const std::string& path);

// Makes a write beyond the file size limit (ulimit -f) fail with EFBIG, which a save reports, instead of
// ending the program with SIGXFSZ and losing what was not yet saved. Each program calls it first.
void IgnoreFileSizeSignal();

// "Cannot create file NAME: REASON".
Message CannotCreateMessage(const std::string& path, const Message& why);

}  // namespace vg
