#include "files/FileIO.h"

#include "files/BoundedRead.h"
#include "files/Descriptor.h"
#include "files/FileReasons.h"
#include "files/FlushCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

namespace vg {

namespace {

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

fs::path NameBeside(const fs::path& target, const char* suffix) {
    std::random_device entropy;
    std::string name(1, '.');
    name.append(target.filename().string()).append(1, '.').append(std::to_string(entropy())).append(suffix);
    return target.parent_path() / name;
}

FileWrite Written() { return {true, {}}; }
FileWrite Failed(std::string why) { return {false, std::move(why)}; }
FileWrite FailedWith(int errorNumber) { return Failed(ErrorReason(errorNumber)); }

// 0, or the errno of the write that failed.
int WriteAll(int fd, const std::string& contents) {
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t count = ::write(fd, contents.data() + done, contents.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        if (count == 0) return EIO;  // no progress and no error: the device is failing
        done += static_cast<std::size_t>(count);
    }
    return 0;
}

// A replaced file keeps its mode, and its owner and group as far as the user may set them: only
// root may hand a file to another owner, and anyone may keep a group they belong to.
void TakeOverAttributes(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither: the file has the user's own group, as any new file does.
    }
    // After the owner, whose change clears the set-id bits.
    ::fchmod(fd, old.st_mode & 07777);
}

// Creates the file afresh and flushes it to the disk; on any failure removes what it created.
FileWrite WriteNewFile(const fs::path& path, const std::string& contents, const struct stat* old) {
    // O_EXCL: never take over a file that happens to carry the same name.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Get() < 0) return FailedWith(errno);
    if (old) TakeOverAttributes(file.Get(), *old);
    int error = WriteAll(file.Get(), contents);
    if (error == 0 && FlushToDisk()(file.Get()) != 0) error = errno;
    if (!file.Close() && error == 0) error = errno;
    if (error == 0) return Written();
    ::unlink(path.c_str());
    return FailedWith(error);
}

// 0, or the errno of the open or the flush that failed.
int FlushFolder(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() < 0 || FlushToDisk()(descriptor.Get()) != 0) return errno;
    return 0;
}

// Renames the flushed temporary over the target and flushes the folder. While that runs the old file
// has a second name, so that it comes back when the folder cannot be flushed; on a file system
// without hard links the new file then stays, though the save still counts as failed.
FileWrite RenameDurably(const fs::path& temporary, const fs::path& target, bool replacing) {
    const fs::path backup = NameBeside(target, ".old");
    const bool kept = replacing && ::link(target.c_str(), backup.c_str()) == 0;
    FileWrite outcome = Written();
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        outcome = FailedWith(errno);
        ::unlink(temporary.c_str());
    } else if (const int error = FlushFolder(target); error != 0) {
        outcome = FailedWith(error);
        if (kept) ::rename(backup.c_str(), target.c_str());
        if (!replacing) ::unlink(target.c_str());
    }
    if (kept) ::unlink(backup.c_str());  // already gone when the old file came back
    return outcome;
}

// The target's attributes when it exists; refused when it is a folder or a file the user may not write
// (the folder's permission would let the rename through; the file's own is what the user was given).
struct Target {
    fs::path path;
    std::string why;  // empty unless refused
    std::optional<struct stat> old;
};

Target InspectTarget(const std::string& path) {
    Target target{ResolveTarget(path), {}, std::nullopt};
    struct stat old {};
    if (::stat(target.path.c_str(), &old) != 0) return target;
    target.old = old;
    if (S_ISDIR(old.st_mode)) {
        target.why = NotAFileReason(old.st_mode);
    } else if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        target.why = ErrorReason(errno);
    }
    return target;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) { return ReadLabyrinthBytes(path).bytes; }

FileWrite ReplaceFile(const std::string& path, const std::string& contents) {
    const Target target = InspectTarget(path);
    if (!target.why.empty()) return Failed(target.why);
    const fs::path temporary = NameBeside(target.path, ".tmp");
    const FileWrite written = WriteNewFile(temporary, contents, target.old ? &*target.old : nullptr);
    return written.ok ? RenameDurably(temporary, target.path, target.old.has_value()) : written;
}

FileWrite CanReplaceFile(const std::string& path) {
    const Target target = InspectTarget(path);
    if (!target.why.empty()) return Failed(target.why);
    const fs::path probe = NameBeside(target.path, ".tmp");
    if (Descriptor(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)).Get() < 0) {
        return FailedWith(errno);
    }
    ::unlink(probe.c_str());
    return Written();
}

std::string CannotCreateMessage(const std::string& path, const std::string& why) {
    return "Cannot create file " + path + ": " + why;
}

}  // namespace vg
