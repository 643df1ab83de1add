// The old file is reached without being opened, since a device swapped in for it could act on an open: O_PATH,
// then its attributes through /proc/self/fd, which names the very file the descriptor holds.
#include "files/ExtendedAttributes.h"

#include "files/Descriptor.h"

#include <fcntl.h>
#include <sys/xattr.h>

#include <cerrno>
#include <optional>

namespace vg {

namespace {

// A list or a value whose size is asked first, asked again while it grows in between.
template <class Call>
std::optional<std::string> SizedBytes(Call call) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t length = call(bytes.data(), bytes.size());
        if (length >= 0) {
            bytes.resize(static_cast<std::size_t>(length));
            return bytes;
        }
        if (errno != ERANGE) return std::nullopt;
    }
    return std::nullopt;
}

bool IsSameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

void CopyExtendedAttributes(int folder, const std::string& name, const struct stat& old, int to) {
    const Descriptor file(::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !IsSameFile(status, old)) return;
    const std::string path = "/proc/self/fd/" + std::to_string(file.Get());
    const std::optional<std::string> names =
        SizedBytes([&](char* list, std::size_t size) { return ::listxattr(path.c_str(), list, size); });
    if (!names) return;
    // The names one after another, each ended by a NUL.
    for (std::size_t at = 0; at < names->size();) {
        const std::string attribute = names->c_str() + at;
        at += attribute.size() + 1;
        const std::optional<std::string> value = SizedBytes(
            [&](char* bytes, std::size_t size) { return ::getxattr(path.c_str(), attribute.c_str(), bytes, size); });
        if (value) ::fsetxattr(to, attribute.c_str(), value->data(), value->size(), 0);
    }
}

}  // namespace vg
