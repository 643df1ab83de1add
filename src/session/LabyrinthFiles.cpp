// The disk as the session's store of labyrinths.
#include "session/LabyrinthFiles.h"

namespace vg {

namespace {

class DiskFiles final : public LabyrinthFiles {
public:
    FileRead Read(const std::string& fileName) override { return ReadLabyrinthBytes(fileName); }
    FileWrite Write(const std::string& fileName, const std::string& text) override {
        return ReplaceFile(fileName, text);
    }
};

}  // namespace

LabyrinthFiles& Disk() {
    static DiskFiles disk;
    return disk;
}

}  // namespace vg
