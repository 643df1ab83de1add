// Names that point at something no labyrinth can be, each with the reason the reader gives; shared by
// the game's and the tool's suites, so that the messages are stated here only.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ScratchDir.h"

namespace vg::test {

struct HostileFile {
    const char* name;
    std::function<std::string(const ScratchDir&)> make;  // returns the name to open
    std::string why;
    friend void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.name; }
};

// What the game and every vantor-cli command say about it.
inline std::string CannotOpen(const std::string& path, const std::string& why) {
    return "Cannot open file " + path + (why.empty() ? "" : ": " + why);
}

inline std::string MakeFifo(const ScratchDir& scratch) {
    const std::string path = scratch.File("pipe.lbr");
    ::mkfifo(path.c_str(), 0644);
    return path;
}

// The socket stays bound after its descriptor is closed; nothing listens on it.
inline std::string MakeSocket(const ScratchDir& scratch) {
    const std::string path = scratch.File("socket.lbr");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    return path;
}

// Sparse, so that making it costs no disk.
inline std::string MakeFileOfSize(const ScratchDir& scratch, std::uintmax_t size) {
    const std::string path = scratch.Write("huge.lbr", "");
    std::filesystem::resize_file(path, size);
    return path;
}

inline std::vector<HostileFile> HostileFiles() {
    const std::string device = "a device, not a file";
    return {
        {"Fifo", MakeFifo, "a pipe, not a file"},
        {"DevZero", [](const ScratchDir&) { return std::string("/dev/zero"); }, device},
        {"DevUrandom", [](const ScratchDir&) { return std::string("/dev/urandom"); }, device},
        {"Socket", MakeSocket, "a socket, not a file"},
        {"Folder",
         [](const ScratchDir& scratch) {
             std::filesystem::create_directory(scratch.File("folder.lbr"));
             return scratch.File("folder.lbr");
         },
         "a folder, not a file"},
        {"SixteenMiB", [](const ScratchDir& scratch) { return MakeFileOfSize(scratch, 16 << 20); },
         "larger than any labyrinth (16777216 bytes)"},
        {"JustOverEightMiB", [](const ScratchDir& scratch) { return MakeFileOfSize(scratch, (8 << 20) + 1); },
         "larger than any labyrinth (8388609 bytes)"},
    };
}

}  // namespace vg::test
