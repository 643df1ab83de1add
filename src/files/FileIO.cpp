#include "files/FileIO.h"

#include "files/BoundedRead.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

namespace vg {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

namespace fs = std::filesystem;

// A symbolic link is written through, so the link itself survives the rename.
fs::path ResolveTarget(const fs::path& path) {
    std::error_code error;
    if (fs::is_symlink(path, error)) {
        const fs::path resolved = fs::weakly_canonical(path, error);
        if (!error) return resolved;
    }
    return path;
}

fs::path TemporaryNameBeside(const fs::path& target) {
    std::random_device entropy;
    std::string name(1, '.');
    name.append(target.filename().string()).append(1, '.').append(std::to_string(entropy())).append(".tmp");
    return target.parent_path() / name;
}

// Creates the file afresh; on any failure removes what it created.
bool WriteNewFile(const fs::path& path, const std::string& contents) {
    // "x": never take over a file that happens to carry the same name.
    FilePtr file(std::fopen(path.c_str(), "wbx"));
    if (!file) return false;
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
    const bool flushed = std::fflush(file.get()) == 0;
    const bool closed = std::fclose(file.release()) == 0;
    if (written && flushed && closed) return true;
    std::error_code error;
    fs::remove(path, error);
    return false;
}

// A replaced file keeps its permissions.
void CopyPermissions(const fs::path& from, const fs::path& to) {
    std::error_code error;
    const fs::file_status status = fs::status(from, error);
    if (!error && fs::exists(status)) fs::permissions(to, status.permissions(), error);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) { return ReadLabyrinthBytes(path).bytes; }

bool ReplaceFile(const std::string& path, const std::string& contents) {
    const fs::path target = ResolveTarget(path);
    std::error_code error;
    if (fs::is_directory(target, error)) return false;
    const fs::path temporary = TemporaryNameBeside(target);
    if (!WriteNewFile(temporary, contents)) return false;
    CopyPermissions(target, temporary);
    fs::rename(temporary, target, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

}  // namespace vg
