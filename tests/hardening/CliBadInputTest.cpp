// vantor-cli on files it must refuse: the game's message on stderr and exit code 2, never a signal.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RefusedFiles.h"
#include "ScratchDir.h"

extern char** environ;

namespace vg {
namespace {

struct CliRun {
    int status = 0;  // as waitpid reports it
    std::string errors;
};

// Runs vantor-cli with the arguments, its standard error caught in a file beside the input.
CliRun RunCli(const test::ScratchDir& scratch, const std::vector<std::string>& arguments) {
    const std::string errorFile = scratch.File("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{VG_CLI};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    CliRun run;
    const int spawned = posix_spawn(&child, VG_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << VG_CLI;
        return run;
    }
    waitpid(child, &run.status, 0);
    run.errors = test::ReadBytes(errorFile);
    return run;
}

void ExpectRefusedByEveryCommand(const test::ScratchDir& scratch, const std::string& input, const std::string& message) {
    const std::string output = scratch.File("out.lbr");
    const std::vector<std::vector<std::string>> commands{
        {"play", input, "UDLRP"},
        {"solve", input},
        {"resave", input, output},
        {"check", input},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        const CliRun run = RunCli(scratch, command);
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
        EXPECT_EQ(WEXITSTATUS(run.status), 2);
        EXPECT_EQ(run.errors, message + "\n");
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST(CliBadInput, EachRefusedFileGivesTheGamesMessageAndExitCodeTwo) {
    test::ScratchDir scratch;
    for (const test::RefusedFile& file : test::RefusedFiles()) {
        SCOPED_TRACE(file.name);
        ExpectRefusedByEveryCommand(scratch, scratch.Write("bad.lbr", file.text), file.message);
    }
}

TEST(CliBadInput, AFolderOrAMissingFileGivesExitCodeTwo) {
    test::ScratchDir scratch;
    const std::string missing = scratch.File("no-such.lbr");
    ExpectRefusedByEveryCommand(scratch, missing, "Cannot open file " + missing);
    const std::string folder = scratch.File("folder.lbr");
    std::filesystem::create_directory(folder);
    ExpectRefusedByEveryCommand(scratch, folder, "Cannot open file " + folder);
}

}  // namespace
}  // namespace vg
