// The way of file systems without unnamed files, taken while a NamedNewFiles lives: a save's O_TMPFILE fails as
// it fails there, and the new file is written under its temporary name from the start.
#pragma once

#include <cerrno>
#include <utility>

#include "files/UnnamedFiles.h"

namespace vg::test {

// How a save writes its new file.
enum class NewFileWay { Unnamed, Named };

class NamedNewFiles {
public:
    NamedNewFiles() : previous_(std::exchange(OpenUnnamedFile(), &Unsupported)) {}
    NamedNewFiles(const NamedNewFiles&) = delete;
    NamedNewFiles& operator=(const NamedNewFiles&) = delete;
    ~NamedNewFiles() { OpenUnnamedFile() = previous_; }

private:
    static int Unsupported(int) {
        errno = EOPNOTSUPP;
        return -1;
    }
    UnnamedFileCall previous_;
};

}  // namespace vg::test
