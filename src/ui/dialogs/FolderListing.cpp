// A folder's entries read by their bytes, so that a name that is not UTF-8 is listed like any other.
#include "dialogs/FolderListing.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace vg::ui {

namespace fs = std::filesystem;

namespace {

// The name must be longer than the suffix, so a file called just ".lbr" does not count. Only the
// last four bytes are lowered and compared: "Maze.LBR" matches, "maze.lbr.bak" does not. The cast
// keeps tolower defined for bytes above 127, which a plain char may hold as negative numbers.
bool EndsWithLabyrinthSuffix(const std::string& name) {
    constexpr std::string_view Suffix = ".lbr";
    if (name.size() <= Suffix.size()) return false;
    return std::equal(Suffix.begin(), Suffix.end(), name.end() - Suffix.size(), [](char wanted, char actual) {
        return wanted == std::tolower(static_cast<unsigned char>(actual));
    });
}

QDateTime ModifiedAt(const struct stat& status) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(status.st_mtim.tv_sec) * 1000 +
                                          status.st_mtim.tv_nsec / 1'000'000);
}

}  // namespace

std::vector<ListedEntry> ListFolder(const std::string& folder) {
    std::vector<ListedEntry> entries;
    std::error_code error;
    // The error code form throws nothing: a folder that cannot be opened skips the loop, and a
    // failure while stepping on ends it with the entries read so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // A link is listed as what it leads to, as a file manager shows it.
        struct stat status {};
        // A link whose target is gone fails here and is left out.
        if (::stat(entry->path().c_str(), &status) != 0) continue;
        if (S_ISDIR(status.st_mode)) {
            entries.push_back({std::move(name), ListedKind::Folder, 0, ModifiedAt(status)});
        } else if (S_ISREG(status.st_mode) && EndsWithLabyrinthSuffix(name)) {
            entries.push_back({std::move(name), ListedKind::Labyrinth, status.st_size, ModifiedAt(status)});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const ListedEntry& a, const ListedEntry& b) {
        // Folders come first because ListedKind declares Folder before Labyrinth. Names compare by
        // byte, so "Z" precedes "a".
        return std::pair(a.kind, a.name) < std::pair(b.kind, b.name);
    });
    return entries;
}

QString ShownPath(const std::string& bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // "maps/a.lbr" gives "maps"; a bare "a.lbr" has no parent and falls through to the current
    // folder, or to an empty string if that cannot be read.
    if (!parent.empty()) return parent.string();
    std::error_code error;
    return fs::current_path(error).string();
}

std::string LastPartOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string PathIn(const std::string& folder, const std::string& name) {
    const fs::path typed(name);
    if (typed.is_absolute()) return typed.lexically_normal().string();
    // Dots are resolved in the text alone, without asking the disk: "../c.lbr" in "/a/b" gives
    // "/a/c.lbr".
    return (fs::path(folder) / typed).lexically_normal().string();
}

}  // namespace vg::ui
