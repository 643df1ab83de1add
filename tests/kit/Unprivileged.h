// Work done as a user without privileges even when the suite runs as root, as in CI: a forked child
// drops to nobody, with the group "users" besides its own so that it may keep a file's group.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace vg::test {

struct Identity {
    uid_t uid;
    gid_t gid;    // the primary group
    gid_t extra;  // a further group it belongs to
};

// Who the child is: nobody under root, else the user running the suite.
inline Identity UnprivilegedIdentity() {
    if (::geteuid() != 0) return {::geteuid(), ::getegid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    const group* users = ::getgrnam("users");
    const Identity identity{nobody ? nobody->pw_uid : 65534, nobody ? nobody->pw_gid : 65534, 0};
    return {identity.uid, identity.gid, users ? users->gr_gid : identity.gid};
}

// Hands something prepared by the suite to the child's user, in the given group.
inline void GiveToUnprivileged(const std::filesystem::path& path, gid_t group) {
    if (::geteuid() == 0 && ::chown(path.c_str(), UnprivilegedIdentity().uid, group) != 0) {
        std::cerr << "cannot hand " << path << " over\n";
    }
}

// Runs `work` in a child as UnprivilegedIdentity; returns what it reported, or why it failed.
inline std::string RunUnprivileged(const std::function<std::string()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            const Identity identity = UnprivilegedIdentity();
            if (::setgroups(1, &identity.extra) != 0 || ::setgid(identity.gid) != 0 || ::setuid(identity.uid) != 0) {
                std::cerr << "cannot drop to an unprivileged user\n";
                ::_exit(2);
            }
        }
        const std::string problems = work();
        std::cerr << problems << std::flush;
        ::_exit(problems.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? "" : "see the child's output above";
}

}  // namespace vg::test
