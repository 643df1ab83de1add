// Where the session reads and writes labyrinths: the disk on the desktop and in the tool, elsewhere for a front end
// that keeps its files itself (a browser's downloads).
#pragma once

#include <string>

#include "files/BoundedRead.h"
#include "files/FileIO.h"

namespace vg {

class LabyrinthFiles {
public:
    virtual ~LabyrinthFiles() = default;
    virtual FileRead Read(const std::string& fileName) = 0;
    virtual FileWrite Write(const std::string& fileName, const std::string& text) = 0;
};

// The disk, with the safe reader and the atomic replace.
LabyrinthFiles& Disk();

}  // namespace vg
