// The one call of a save that a test must make fail at will: the flush to the disk.
#pragma once

#include <unistd.h>

namespace vg {

using FlushCall = int (*)(int descriptor);

// ::fsync unless a test has put its own in place; used for the new file and for its folder.
inline FlushCall& FlushToDisk() {
    static FlushCall flush = ::fsync;
    return flush;
}

}  // namespace vg
