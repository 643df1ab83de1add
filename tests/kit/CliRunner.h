// vantor-cli run as a process by the tests (each suite defines VG_CLI as the tool's path).
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <utility>
#include <vector>

#include "ScratchDir.h"

extern char** environ;

namespace vg::test {

struct CliRun {
    int exitCode = -1;  // -1 when the tool did not end normally
    int signal = 0;     // the signal that ended it, 0 when it exited
    std::string out;
    std::string errors;
};

// Starts vantor-cli with the arguments and the file actions, which it then releases; 0 when it cannot start.
// The tool gets SIGXFSZ at its default, as a shell hands it on, whatever the suite does with it.
inline pid_t SpawnCli(posix_spawn_file_actions_t& actions, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VG_CLI);
    std::vector<char*> argv;
    for (std::string& word : arguments) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, VG_CLI, &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) return child;
    ADD_FAILURE() << "cannot start " << VG_CLI;
    return 0;
}

// Runs vantor-cli with the arguments; its standard output and error are caught in the scratch folder.
inline CliRun RunCli(const ScratchDir& scratch, std::vector<std::string> arguments) {
    const std::string outFile = scratch.File("stdout.txt");
    const std::string errorFile = scratch.File("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    CliRun run;
    const pid_t child = SpawnCli(actions, std::move(arguments));
    if (child == 0) return run;
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.out = ReadBytes(outFile);
    run.errors = ReadBytes(errorFile);
    return run;
}

}  // namespace vg::test
