// A labyrinth file is examined before it is opened and read only up to the largest a labyrinth can be.
#include "files/BoundedRead.h"

#include "files/Descriptor.h"
#include "files/FileReasons.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace vg {

namespace {

FileRead Refused(Message why) { return {std::nullopt, std::move(why)}; }

// What a read that failed met: a name that leads nowhere is no file at all, not a missing folder as for a save.
Message ReadReason(int errorNumber) {
    return errorNumber == ENOENT ? Say(MessageId::ReasonNoSuchFile) : ErrorReason(errorNumber);
}

}  // namespace

FileRead ReadLabyrinthBytes(const std::string& path) {
    // What the name leads to is judged before anything is opened: some devices act on being opened.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) return Refused(ReadReason(errno));
    if (auto why = NotAFileReason(named.st_mode)) return Refused(std::move(*why));
    // Non-blocking, so that a name that has become a pipe without a writer meanwhile returns at once.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return Refused(ReadReason(errno));
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return Refused(ReadReason(errno));
    if (auto why = NotAFileReason(status.st_mode)) return Refused(std::move(*why));
    if (status.st_dev != named.st_dev || status.st_ino != named.st_ino) {
        return Refused(Say(MessageId::ReasonChangedWhileOpened));
    }
    if (static_cast<std::size_t>(status.st_size) > MaxLabyrinthFileSize) {
        return Refused(Say(MessageId::ReasonTooLarge, {std::int64_t{status.st_size}}));
    }

    std::string contents;
    char buffer[1 << 16];
    while (contents.size() <= MaxLabyrinthFileSize) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) return {std::move(contents), {}};
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Refused(ReadReason(errno));
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    return {std::nullopt, Say(MessageId::ReasonLargerThan, {static_cast<std::int64_t>(MaxLabyrinthFileSize)})};
}

Message CannotOpenMessage(const std::string& path, const std::optional<Message>& why) {
    if (!why) return Say(MessageId::CannotOpenFile, {path});
    return Message{MessageId::CannotOpenFileBecause, {path}, {*why}};
}

}  // namespace vg
