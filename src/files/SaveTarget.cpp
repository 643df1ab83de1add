#include "files/SaveTarget.h"

#include "files/FileReasons.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <utility>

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

// The folder that holds the path's last component, opened, and that component's name.
SaveTarget OpenFolderOf(const fs::path& path) {
    const fs::path name = path.filename();
    // "x/", "." and "..": names of folders, never of a file to create.
    if (name.empty() || name == "." || name == "..") return Refused(Say(MessageId::ReasonFolder));
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    SaveTarget target{Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), {}, name, {}, {}};
    if (target.folder.Get() < 0 || ::fstat(target.folder.Get(), &target.folderStatus) != 0) {
        return Refused(ErrorReason(errno));
    }
    return target;
}

// Whoever may write a sticky shared folder could plant a link there to aim another user's save at a
// file of their choosing; only the user's own links and those of the folder's owner are trusted.
bool MayFollow(const struct stat& folder, const struct stat& link) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// What the link says, relative to the link's own folder; nullopt with errno set when it cannot be read.
std::optional<fs::path> LinkText(const SaveTarget& link) {
    char text[PATH_MAX];
    const ssize_t length = ::readlinkat(link.folder.Get(), link.name.c_str(), text, sizeof text);
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) == sizeof text) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return fs::path(std::string(text, static_cast<std::size_t>(length)));
}

// Something that is not a link: a regular file the user may write, or refused.
SaveTarget Examined(SaveTarget target, const struct stat& status) {
    if (auto why = NotAFileReason(status.st_mode)) return Refused(std::move(*why));
    // The folder's permission would let the rename through; the file's own is what the user was given.
    if (::faccessat(target.folder.Get(), target.name.c_str(), W_OK, AT_EACCESS) != 0) {
        return Refused(ErrorReason(errno));
    }
    target.old = status;
    return target;
}

}  // namespace

SaveTarget FindSaveTarget(const std::string& path) {
    fs::path current = path;
    for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
        SaveTarget target = OpenFolderOf(current);
        if (target.why) return target;
        struct stat status {};
        if (::fstatat(target.folder.Get(), target.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Nothing by that name: the file is created. At the end of a dangling link that is the
            // file the link names, as the shell's ">" would create it, and the link then leads to it.
            if (errno == ENOENT) return target;
            return Refused(ErrorReason(errno));
        }
        if (!S_ISLNK(status.st_mode)) return Examined(std::move(target), status);
        if (!MayFollow(target.folderStatus, status)) return Refused(Say(MessageId::ReasonLinkNotFollowed));
        const std::optional<fs::path> linked = LinkText(target);
        if (!linked) return Refused(ErrorReason(errno));
        current = current.parent_path() / *linked;  // an absolute link replaces the whole path
    }
    return Refused(ErrorReason(ELOOP));
}

}  // namespace vg
