// Where a save may write: the name the user gave, followed through its links as far as the user means.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "files/Descriptor.h"
#include "texts/Message.h"

namespace vg {

struct SaveTarget {
    Descriptor folder{-1};  // the folder that holds the file, open for the save's calls
    struct stat folderStatus {};
    std::string name;                // the file's name in that folder
    std::optional<struct stat> old;  // the regular file it replaces, if there is one
    std::optional<Message> why;      // when the save is refused; then nothing else is set
};

// A regular file the user may write, or a name where none exists yet, is a target. Anything else
// is refused with its reason: a folder, a device, a pipe, a socket, a file the user may not write.
// A link is followed to what it names, so that the link stays and its file is replaced, but not
// out of a sticky folder anyone may write when the link belongs neither to the user nor to the
// folder's owner: the rule the kernel's fs.protected_symlinks applies to opens, here to every link on
// the way, a folder's as well as the file's, wherever the path or a link's text puts it.
SaveTarget FindSaveTarget(const std::string& path);

}  // namespace vg
