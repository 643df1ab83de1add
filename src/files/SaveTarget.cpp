// The path is walked part by part as the kernel resolves it, so that every link on the way, a folder's
// too, is judged where it lies before it is followed.
#include "files/SaveTarget.h"

#include "files/FileReasons.h"

#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <utility>
#include <vector>

namespace vg {

namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows for one name before it gives up with ELOOP.
constexpr int MaxLinksFollowed = 40;

SaveTarget Refused(Message why) {
    SaveTarget target;
    target.why = std::move(why);
    return target;
}

// "", "x/", "x/." and "x/..": names of folders by their form, never of a file to create.
bool NamesAFolder(const fs::path& path) {
    const fs::path name = path.filename();
    return name.empty() || name == "." || name == "..";
}

// The parts still to walk, the next one last; empty parts and "." change nothing and are left out.
using PartsToWalk = std::vector<std::string>;

void PutInFront(PartsToWalk& parts, const fs::path& path) {
    std::vector<std::string> added;
    for (const fs::path& part : path.relative_path()) {
        if (!part.empty() && part != ".") added.push_back(part.string());
    }
    parts.insert(parts.end(), added.rbegin(), added.rend());
}

// A folder on the way, opened only to look names up in it (O_PATH: searching it is all the walk needs).
struct Folder {
    Descriptor fd{-1};
    struct stat status {};
    int error = 0;  // the errno of the open that failed; then nothing else is set
};

// O_NOFOLLOW: a part turned into a link since it was examined is not followed.
Folder OpenFolder(int in, const char* name) {
    Folder folder{Descriptor(::openat(in, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))};
    if (folder.fd.Get() < 0 || ::fstat(folder.fd.Get(), &folder.status) != 0) folder.error = errno;
    return folder;
}

// Whoever may write a sticky shared folder could plant a link there to aim another user's save at a
// file of their choosing; only the user's own links and those of the folder's owner are trusted.
bool MayFollow(const struct stat& folder, const struct stat& link) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// What the link says; nullopt with errno set when it cannot be read.
std::optional<fs::path> LinkText(int folder, const std::string& name) {
    char text[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.c_str(), text, sizeof text);
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) == sizeof text) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return fs::path(std::string(text, static_cast<std::size_t>(length)));
}

// The name in the folder where the walk ended, with the folder opened for the save's calls, its flush among them.
SaveTarget InFolder(const Folder& folder, std::string name) {
    SaveTarget target{Descriptor(::openat(folder.fd.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
                      folder.status,
                      std::move(name),
                      {},
                      {}};
    if (target.folder.Get() < 0) return Refused(ErrorReason(errno));
    return target;
}

// Judged by the effective ids, as the write will be. Emscripten has no ids but the real ones, and its debug builds
// abort on AT_EACCESS, so there the plain check asks the same question.
bool UserMayWrite(int folder, const std::string& name) {
#if defined(__EMSCRIPTEN__)
    constexpr int judgedBy = 0;
#else
    constexpr int judgedBy = AT_EACCESS;
#endif
    return ::faccessat(folder, name.c_str(), W_OK, judgedBy) == 0;
}

// Something that is not a link: a regular file the user may write, or refused.
SaveTarget Examined(SaveTarget target, const struct stat& status) {
    if (target.why) return target;
    if (auto why = NotAFileReason(status.st_mode)) return Refused(std::move(*why));
    // The folder's permission would let the rename through; the file's own is what the user was given.
    if (!UserMayWrite(target.folder.Get(), target.name)) {
        return Refused(ErrorReason(errno));
    }
    target.old = status;
    return target;
}

}  // namespace

SaveTarget FindSaveTarget(const std::string& path) {
    if (path.empty()) return Refused(Say(MessageId::ReasonNoName));
    // What the name leads to now, however it gets there (a descriptor's name in /proc leads to a pipe that no walk
    // of link texts reaches): anything but a file is refused as what it is.
    if (struct stat status{}; ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
        if (auto why = NotAFileReason(status.st_mode)) return Refused(std::move(*why));
    }
    if (NamesAFolder(path)) return Refused(Say(MessageId::ReasonFolder));
    Folder folder = OpenFolder(AT_FDCWD, fs::path(path).is_absolute() ? "/" : ".");
    PartsToWalk parts;
    PutInFront(parts, path);
    int followed = 0;
    while (folder.error == 0) {
        assert(!parts.empty());  // the last part is a name (NamesAFolder), which ends the walk
        const std::string part = std::move(parts.back());
        parts.pop_back();
        const bool last = parts.empty();
        // Never the last part (NamesAFolder); the folder's own parent, as the kernel goes up from where a link led.
        if (part == "..") {
            folder = OpenFolder(folder.fd.Get(), "..");
            continue;
        }
        struct stat status {};
        if (::fstatat(folder.fd.Get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Nothing by that name at the end: the file is created. At the end of a dangling link that is the
            // file the link names, as the shell's ">" would create it, and the link then leads to it.
            if (errno == ENOENT && last) return InFolder(folder, part);
            return Refused(ErrorReason(errno));
        }
        if (!S_ISLNK(status.st_mode)) {
            if (last) return Examined(InFolder(folder, part), status);
            folder = OpenFolder(folder.fd.Get(), part.c_str());
            continue;
        }
        if (!MayFollow(folder.status, status)) return Refused(Say(MessageId::ReasonLinkNotFollowed));
        if (++followed > MaxLinksFollowed) return Refused(ErrorReason(ELOOP));
        const std::optional<fs::path> linked = LinkText(folder.fd.Get(), part);
        if (!linked) return Refused(ErrorReason(errno));
        if (last && NamesAFolder(*linked)) return Refused(Say(MessageId::ReasonFolder));
        if (linked->is_absolute()) folder = OpenFolder(AT_FDCWD, "/");
        PutInFront(parts, *linked);
    }
    return Refused(ErrorReason(folder.error));
}

}  // namespace vg
