// Labyrinth files as a page keeps them: the bytes it was handed (a pack level, a picked or dropped file, a link)
// and the bytes the game wrote, which the page offers as a download.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "session/LabyrinthFiles.h"

namespace vg::web {

class BrowserFiles final : public LabyrinthFiles {
public:
    void Keep(const std::string& fileName, std::string bytes) { files_[fileName] = std::move(bytes); }
    std::optional<std::string> Bytes(const std::string& fileName) const;

    FileRead Read(const std::string& fileName) override;
    FileWrite Write(const std::string& fileName, const std::string& text) override;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace vg::web
