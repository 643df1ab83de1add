// The display is tried the way Qt's plugins will try it: X11 through libxcb itself (local and TCP displays, forwarded
// ones, authorisation), Wayland by connecting to the compositor's socket.
#include "window/DisplayCheck.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace vg::ui {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void* keptXConnection = nullptr;

// libxcb is loaded at run time, as Qt's xcb plugin loads it, so that the game links no X library of its own; without
// it the plugin cannot start either. A connection that opens stays open while the game runs: an X server with no
// other client (a bare Xvfb) resets when its last client leaves, and Qt's own connection would race that reset.
bool XDisplayOpens() {
    if (Environment("DISPLAY").empty()) return false;
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb) return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    if (!connect || !hasError || !disconnect) return false;
    // xcb_connect never returns null: a failed connection is an object in an error state.
    void* connection = connect(nullptr, nullptr);
    if (hasError(connection) != 0) {
        disconnect(connection);
        return false;
    }
    keptXConnection = connection;
    return true;
}

bool WaylandSocketAccepts() {
    if (!Environment("WAYLAND_SOCKET").empty()) return true;  // the compositor handed over an open connection
    std::string path = Environment("WAYLAND_DISPLAY");
    if (path.empty()) return false;
    if (path.front() != '/') {
        const std::string runtimeDir = Environment("XDG_RUNTIME_DIR");
        if (runtimeDir.empty()) return false;
        path = runtimeDir + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) return false;
    const bool accepts = connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return accepts;
}

// Options follow the name after a colon ("xcb:nograb").
bool PlatformReachable(std::string_view platform) {
    const std::string_view name = platform.substr(0, platform.find(':'));
    if (name == "xcb") return XDisplayOpens();
    if (name.starts_with("wayland")) return WaylandSocketAccepts();
    return true;  // offscreen, minimal, vnc, eglfs and the like need no desktop session
}

// Qt takes -platform NAME from the command line, else QT_QPA_PLATFORM, a list tried in turn ("wayland;xcb").
std::string RequestedPlatforms(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform") return argv[i + 1];
    }
    return Environment("QT_QPA_PLATFORM");
}

bool DisplayReachable(int argc, char** argv) {
    const std::string platforms = RequestedPlatforms(argc, argv);
    if (platforms.empty()) return XDisplayOpens() || WaylandSocketAccepts();
    for (std::string_view rest = platforms; !rest.empty();) {
        const std::size_t end = rest.find(';');
        if (PlatformReachable(rest.substr(0, end))) return true;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

// QCommandLineParser answers these and ends the program before any window opens.
bool AsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v" ||
            argument == "--version") {
            return true;
        }
    }
    return false;
}

}  // namespace

bool PrepareDisplay(int argc, char** argv) {
    if (DisplayReachable(argc, argv)) return true;
    if (!AsksForHelpOrVersion(argc, argv)) return false;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}

}  // namespace vg::ui
