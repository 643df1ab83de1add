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

// A socket cannot even be opened; the name still says what it is.
FileRead Unopened(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return {std::nullopt, NotAFileReason(status.st_mode)};
    return {};
}

}  // namespace

FileRead ReadLabyrinthBytes(const std::string& path) {
    // Non-blocking, so that opening a pipe without a writer returns at once.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return Unopened(path);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return {};
    if (auto why = NotAFileReason(status.st_mode)) return {std::nullopt, std::move(why)};
    if (static_cast<std::size_t>(status.st_size) > MaxLabyrinthFileSize) {
        return {std::nullopt, Say(MessageId::ReasonTooLarge, {std::int64_t{status.st_size}})};
    }

    std::string contents;
    char buffer[1 << 16];
    while (contents.size() <= MaxLabyrinthFileSize) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) return {std::move(contents), {}};
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {};
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    return {std::nullopt, Say(MessageId::ReasonLargerThan, {static_cast<std::int64_t>(MaxLabyrinthFileSize)})};
}

Message CannotOpenMessage(const std::string& path, const std::optional<Message>& why) {
    if (!why) return Say(MessageId::CannotOpenFile, {path});
    return Message{MessageId::CannotOpenFileBecause, {path}, {*why}};
}

}  // namespace vg
