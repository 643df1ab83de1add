// The call that opens a save's new file without a name; a test puts a failing one in place to take the way of
// file systems that have no unnamed files.
#pragma once

#include <fcntl.h>

namespace vg {

using UnnamedFileCall = int (*)(int folder);

// O_TMPFILE in the folder unless a test has put its own in place: the descriptor, or -1 with errno set.
inline UnnamedFileCall& OpenUnnamedFile() {
    static UnnamedFileCall open = [](int folder) {
        return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    };
    return open;
}

}  // namespace vg
