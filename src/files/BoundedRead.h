// Reading a labyrinth file without trusting what the name points to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "texts/Message.h"

namespace vg {

// The lattice of the largest labyrinth takes about 4 KB; the rest of a file is its solution, one
// letter a move, and whatever a hand editor left after it. A shortest escape never repeats a
// position, and a 30 by 30 interior has fewer than 900 * 900 hero and monster positions, so any
// sensible file stays below 1 MiB; the limit leaves room for long notes after the solution and
// still keeps a refused file's cost small.
inline constexpr std::size_t MaxLabyrinthFileSize = std::size_t{8} << 20;

struct FileRead {
    std::optional<std::string> bytes;
    std::optional<Message> why;  // why the file was not read; none when it was
};

// What the name leads to is judged before it is opened: a missing file, a link loop or a file the user may not
// read is refused with its reason, and folders, devices, pipes, sockets and files beyond MaxLabyrinthFileSize without
// reading them or waiting on them; a file that grows while it is read is cut off and refused.
FileRead ReadLabyrinthBytes(const std::string& path);

// "Cannot open file NAME", followed by the reason when there is one.
Message CannotOpenMessage(const std::string& path, const std::optional<Message>& why);

}  // namespace vg
