// The durable replace: a new file written beside the target and flushed, then renamed over it, then the folder flushed.
#include "files/FileIO.h"

#include "files/BoundedRead.h"
#include "files/Descriptor.h"
#include "files/ExtendedAttributes.h"
#include "files/FileReasons.h"
#include "files/FlushCalls.h"
#include "files/SaveTarget.h"
#include "files/Strays.h"
#include "files/UnnamedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <utility>

namespace vg {

namespace {

FileWrite Written() { return {true, {}}; }
FileWrite Failed(Message why) { return {false, std::move(why)}; }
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
void TakeOverAttributes(int fd, const SaveTarget& target) {
    const struct stat& old = *target.old;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither: the file has the user's own group, as any new file does.
    }
    // After the owner, whose change clears the set-id bits.
    ::fchmod(fd, old.st_mode & 07777);
    // After the mode: an ACL sets the mode's group bits to its mask, as the old file has them.
    CopyExtendedAttributes(target.folder.Get(), target.name, old, fd);
}

// Writes the contents to the new file with the old one's attributes and flushes it; 0, or the errno that failed.
int FillNewFile(int fd, const SaveTarget& target, const std::string& contents) {
    if (target.old) TakeOverAttributes(fd, target);
    const int error = WriteAll(fd, contents);
    if (error == 0 && FlushToDisk()(fd) != 0) return errno;
    return error;
}

// The new file, written and flushed beside the target: its temporary name, or why it could not be written.
struct NewFile {
    FileWrite written;
    std::string name;
};

NewFile NotWritten(int errorNumber) { return {FailedWith(errorNumber), {}}; }

// Names an unnamed file through /proc, as any user may (linking the descriptor itself needs a privilege).
bool GiveName(int fd, int folder, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Unnamed until it is whole and flushed, so that a save killed before then leaves nothing behind. Nothing
// where the file system has no unnamed files or the file cannot be named (no /proc); then the named way is taken.
std::optional<NewFile> WriteUnnamed(const SaveTarget& target, const std::string& contents) {
    const int folder = target.folder.Get();
    Descriptor file(OpenUnnamedFile()(folder));
    if (file.Get() < 0) return std::nullopt;
    if (const int error = FillNewFile(file.Get(), target, contents); error != 0) return NotWritten(error);
    NewFile named{Written(), NameBeside(folder, target.name, ".tmp")};
    if (!GiveName(file.Get(), folder, named.name)) return std::nullopt;
    if (file.Close()) return named;
    const int error = errno;
    ::unlinkat(folder, named.name.c_str(), 0);
    return NotWritten(error);
}

// O_EXCL: never take over a file that happens to carry the same name, nor follow a link. On any failure the
// file is removed again.
NewFile WriteNamed(const SaveTarget& target, const std::string& contents) {
    const int folder = target.folder.Get();
    const std::string name = NameBeside(folder, target.name, ".tmp");
    Descriptor file(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Get() < 0) return NotWritten(errno);
    int error = FillNewFile(file.Get(), target, contents);
    if (!file.Close() && error == 0) error = errno;
    if (error == 0) return {Written(), name};
    ::unlinkat(folder, name.c_str(), 0);
    return NotWritten(error);
}

NewFile WriteNewFile(const SaveTarget& target, const std::string& contents) {
    if (std::optional<NewFile> unnamed = WriteUnnamed(target, contents)) return std::move(*unnamed);
    return WriteNamed(target, contents);
}

// The old file's second name must be removable afterwards. In a sticky folder a name may be removed only
// by the owner of the folder or of the file, and the rename over another's file fails there too: a link
// made before it would stay, one per attempt, for no one else to delete. So it is made only where the
// folder is not sticky or is the user's own; that the temporary could be written there shows that the
// user may write the folder.
bool MayKeepOldFile(const SaveTarget& target) {
    return target.old && ((target.folderStatus.st_mode & S_ISVTX) == 0 || target.folderStatus.st_uid == ::geteuid());
}

// Renames the flushed temporary over the target and flushes the folder. While that runs the old file
// has a second name where it may, so that it comes back when the folder cannot be flushed; in a sticky
// folder of another user's, or on a file system without hard links, the new file then stays, though
// the save still counts as failed.
FileWrite RenameDurably(const SaveTarget& target, const std::string& temporary) {
    const int folder = target.folder.Get();
    const char* name = target.name.c_str();
    const std::string backup = NameBeside(folder, target.name, ".old");
    const bool kept = MayKeepOldFile(target) && ::linkat(folder, name, folder, backup.c_str(), 0) == 0;
    FileWrite outcome = Written();
    if (::renameat(folder, temporary.c_str(), folder, name) != 0) {
        outcome = FailedWith(errno);
        ::unlinkat(folder, temporary.c_str(), 0);
    } else if (FlushToDisk()(folder) != 0) {
        outcome = FailedWith(errno);
        if (kept) ::renameat(folder, backup.c_str(), folder, name);
        if (!target.old) ::unlinkat(folder, name, 0);
    }
    if (kept) ::unlinkat(folder, backup.c_str(), 0);  // already gone when the old file came back
    return outcome;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) { return ReadLabyrinthBytes(path).bytes; }

FileWrite ReplaceFile(const std::string& path, const std::string& contents) {
    const SaveTarget target = FindSaveTarget(path);
    if (target.why) return Failed(*target.why);
    // First, so that on a full disk their room is free again.
    RemoveStrays(target.folder.Get(), target.name);
    const NewFile file = WriteNewFile(target, contents);
    return file.written.ok ? RenameDurably(target, file.name) : file.written;
}

FileWrite CanReplaceFile(const std::string& path) {
    const SaveTarget target = FindSaveTarget(path);
    if (target.why) return Failed(*target.why);
    const int folder = target.folder.Get();
    const std::string probe = NameBeside(folder, target.name, ".tmp");
    if (Descriptor(::openat(folder, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)).Get() < 0) {
        return FailedWith(errno);
    }
    ::unlinkat(folder, probe.c_str(), 0);
    return Written();
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

Message CannotCreateMessage(const std::string& path, const Message& why) {
    return Message{MessageId::CannotCreateFile, {path}, {why}};
}

}  // namespace vg
