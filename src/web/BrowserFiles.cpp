// A page's labyrinth files, held in memory for as long as the page is open.
#include "BrowserFiles.h"

namespace vg::web {

std::optional<std::string> BrowserFiles::Bytes(const std::string& fileName) const {
    const auto found = files_.find(fileName);
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

// A name the page never handed in cannot be opened; the game's own "Cannot open file" says so.
FileRead BrowserFiles::Read(const std::string& fileName) { return FileRead{Bytes(fileName), std::nullopt}; }

FileWrite BrowserFiles::Write(const std::string& fileName, const std::string& text) {
    Keep(fileName, text);
    return FileWrite{true, std::nullopt};
}

}  // namespace vg::web
