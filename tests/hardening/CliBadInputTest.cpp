// vantor-cli on files it must refuse: the game's message on stderr, with the file and the line, and exit code 2,
// never a signal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "RefusedFiles.h"

namespace vg {
namespace {

void ExpectRefusedByEveryCommand(const test::ScratchDir& scratch, const std::string& input,
                                 const std::string& message) {
    const std::string output = scratch.File("out.lbr");
    const std::vector<std::vector<std::string>> commands{
        {"play", input, "UDLRP"},
        {"solve", input},
        {"resave", input, output},
        {"check", input},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        const test::CliRun run = test::RunCli(scratch, command);
        ASSERT_EQ(run.signal, 0) << "ended by a signal";
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.errors, message + "\n");
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST(CliBadInput, EachRefusedFileGivesTheGamesMessageAndExitCodeTwo) {
    test::ScratchDir scratch;
    for (const test::RefusedFile& file : test::RefusedFiles()) {
        SCOPED_TRACE(file.name);
        const std::string input = scratch.Write("bad.lbr", file.text);
        ExpectRefusedByEveryCommand(scratch, input,
                                    input + ": line " + std::to_string(file.line) + ": " + file.message);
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
