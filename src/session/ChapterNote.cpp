// A level that begins a chapter of its folder's chapters.txt opens with the chapter's idea; a folder without one, or
// with one that does not read, has no chapters to tell of.
#include <variant>

#include "files/Chapters.h"
#include "session/Game.h"

namespace vg {

void Game::NoteChapterBegun(const std::string& fileName) {
    if (!LevelNumber(fileName)) return;
    const std::size_t slash = fileName.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
    const FileRead read = files_.Read(folder + std::string(ChaptersFileName));
    if (!read.bytes) return;
    const auto parsed = ParseChapters(*read.bytes);
    const auto* chapters = std::get_if<std::vector<Chapter>>(&parsed);
    if (!chapters) return;
    if (const Chapter* begun = ChapterBegunBy(*chapters, fileName)) ShowNotice(ChapterOpening(*begun));
}

}  // namespace vg
