// vantor-cli on files it must refuse: the game's message on stderr, with the file and the line, and exit code 2,
// never a signal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "GameFixture.h"
#include "HostileFiles.h"
#include "RefusedFiles.h"

namespace vg {
namespace {

void ExpectRefusedByEveryCommand(const test::ScratchDir& scratch, const std::string& input,
                                 const std::string& message) {
    const std::string output = scratch.File("out.lbr");
    const std::vector<std::vector<std::string>> commands{
        {"play", input, "UDLRP"}, {"solve", input}, {"resave", input, output}, {"check", input}, {"code", input},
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

using CliRefusedInput = ::testing::TestWithParam<test::RefusedFile>;

TEST_P(CliRefusedInput, GivesTheGamesMessageAndExitCodeTwo) {
    const test::RefusedFile& file = GetParam();
    test::ScratchDir scratch;
    const std::string input = scratch.Write("bad.lbr", file.text);
    ExpectRefusedByEveryCommand(scratch, input, input + ": line " + std::to_string(file.line) + ": " + file.message);
}

INSTANTIATE_TEST_SUITE_P(Files, CliRefusedInput, ::testing::ValuesIn(test::RefusedFiles()), test::CaseName);

TEST(CliBadInput, AMissingFileGivesExitCodeTwo) {
    test::ScratchDir scratch;
    const std::string missing = scratch.File("no-such.lbr");
    ExpectRefusedByEveryCommand(scratch, missing, "Cannot open file " + missing + ": no such file");
}

// `play /dev/zero` is refused at once instead of growing without bound, and a pipe is refused unread.
class CliHostileInput : public ::testing::TestWithParam<test::HostileFile> {};

TEST_P(CliHostileInput, IsRefusedAtOnceByEveryCommand) {
    test::ScratchDir scratch;
    const std::string path = GetParam().make(scratch);
    ExpectRefusedByEveryCommand(scratch, path, test::CannotOpen(path, GetParam().why));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CliHostileInput, ::testing::ValuesIn(test::HostileFiles()), test::CaseName);

}  // namespace
}  // namespace vg
