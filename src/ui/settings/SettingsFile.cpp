// The settings file read only after stat finds a regular file, and written by the labyrinths' safe replace.
#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "files/Descriptor.h"
#include "files/FileIO.h"
#include "files/FileReasons.h"

namespace vg::ui {

namespace {

using Outcome = SettingsFileRead::Outcome;

// The name in the bytes the system calls take, encoded as Qt encodes file names.
std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Sets `exists`, which a default stamp leaves false, so a file that was found never equals a
// missing one.
FileStamp StampFrom(const struct stat& status) {
    return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A result without bytes and with the default stamp, for each ending but a complete read.
SettingsFileRead Ended(Outcome outcome, std::optional<Message> why = std::nullopt) {
    return {outcome, {}, std::move(why), {}};
}

// Bounded by the limit, so that a file that grows while it is read is still refused.
SettingsFileRead ReadOpened(const Descriptor& file, const struct stat& named, qint64 limit) {
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return Ended(Outcome::Failed, ErrorReason(errno));
    if (auto why = NotAFileReason(status.st_mode)) return Ended(Outcome::Refused, std::move(why));
    // Device and inode together identify a file: if another was renamed over the name between stat
    // and open, they differ and nothing is read.
    if (status.st_dev != named.st_dev || status.st_ino != named.st_ino) {
        return Ended(Outcome::Failed, Say(MessageId::ReasonChangedWhileOpened));
    }
    // The stamp dates from before the first byte, so a write during the read leaves it older than
    // the file, and a later StampOf can show the difference.
    SettingsFileRead read{Outcome::Read, {}, {}, StampFrom(status)};
    char buffer[1 << 16];
    // With a limit of 100, a file of 100 bytes goes round once more and meets its end; at 101 the
    // loop stops and the file is too large.
    while (read.bytes.size() <= limit) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) return read;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Ended(Outcome::Failed, ErrorReason(errno));
        read.bytes.append(buffer, count);
    }
    return Ended(Outcome::TooLarge);
}

std::optional<Message> MakeFolderOf(const QString& path) {
    const std::filesystem::path folder = std::filesystem::path(Bytes(path)).parent_path();
    std::error_code error;
    // A bare file name has no parent to make. An error from is_directory counts as "no folder"
    // here, and create_directories then reports its own.
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return std::nullopt;
    std::filesystem::create_directories(folder, error);
    if (error) return ErrorReason(error.value());
    return std::nullopt;
}

}  // namespace

bool operator==(const FileStamp& a, const FileStamp& b) {
    // Two missing files are equal whatever their other fields hold.
    if (!a.exists || !b.exists) return a.exists == b.exists;
    return a.device == b.device && a.inode == b.inode && a.size == b.size && Same(a.modified, b.modified) &&
           Same(a.changed, b.changed);
}

SettingsFileRead ReadSettingsFile(const QString& path, qint64 limit) {
    const std::string name = Bytes(path);
    struct stat named {};
    if (::stat(name.c_str(), &named) != 0) {
        // Where no file can be, none is: whether one can be made there is the writer's question.
        const bool none = errno == ENOENT || errno == ENOTDIR;
        return none ? Ended(Outcome::Missing) : Ended(Outcome::Refused, ErrorReason(errno));
    }
    if (auto why = NotAFileReason(named.st_mode)) return Ended(Outcome::Refused, std::move(why));
    // Spares opening a file already too large; ReadOpened still counts the bytes it gets.
    if (named.st_size > limit) return Ended(Outcome::TooLarge);
    // Non-blocking and without a controlling terminal, should the name have become something else meanwhile.
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return Ended(Outcome::Failed, ErrorReason(errno));
    return ReadOpened(file, named, limit);
}

FileStamp StampOf(const QString& path) {
    struct stat status {};
    // Any failure of stat, not just a missing file, gives the default stamp.
    if (::stat(Bytes(path).c_str(), &status) != 0) return {};
    return StampFrom(status);
}

std::optional<Message> WriteSettingsFile(const QString& path, const std::string& bytes) {
    if (auto why = MakeFolderOf(path)) return why;
    return ReplaceFile(Bytes(path), bytes).why;
}

// Not a pure question: a missing folder is made here too, and stays.
std::optional<Message> CheckSettingsFile(const QString& path) {
    if (auto why = MakeFolderOf(path)) return why;
    return CanReplaceFile(Bytes(path)).why;
}

}  // namespace vg::ui
