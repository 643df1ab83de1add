// vantor-cli's own options: help and version on standard output, argument errors with code 2.
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "GameFixture.h"

namespace vg {
namespace {

TEST(CliOptions, HelpAndVersionGoToStandardOutputWithCodeZero) {
    test::ScratchDir scratch;
    const test::CliRun version = test::RunCli(scratch, {"--version"});
    EXPECT_EQ(version.out, "1.0.1\n");
    EXPECT_EQ(version.exitCode, 0);
    const test::CliRun help = test::RunCli(scratch, {"--help"});
    EXPECT_EQ(help.errors, "");
    EXPECT_EQ(help.exitCode, 0);
}

// Each command with its arguments and its description on one line.
TEST(CliOptions, TheHelpListsEveryCommandWithItsSynopsis) {
    test::ScratchDir scratch;
    const std::string help = test::RunCli(scratch, {"--help"}).out;
    // The leading line break and two blanks tie each synopsis to the start of a line, and the two
    // blanks at its end keep a longer argument list from matching.
    for (const char* synopsis : {"\n  play FILE MOVES  ", "\n  resave IN OUT  ", "\n  solve [OPTIONS] FILE  ",
                                 "\n  check FILE...  ", "\n  generate [OPTIONS]  ", "\n  code FILE  "}) {
        const std::size_t at = help.find(synopsis);
        ASSERT_NE(at, std::string::npos) << synopsis << " in\n" << help;
        // The match begins at the line break before the synopsis, so the search starts one further
        // on to find the end of the synopsis's own line.
        const std::size_t lineEnd = help.find('\n', at + 1);
        EXPECT_GT(help.find_first_not_of(' ', at + std::string(synopsis).size()), at) << "a description follows";
        // Both lengths include that leading line break, so more than ten characters must remain on
        // the line after the synopsis.
        EXPECT_GT(lineEnd - at, std::string(synopsis).size() + 10) << synopsis;
    }
}

struct CommandHelp {
    const char* name;  // the command
    // Pieces of text to be found in the help, not whole lines; a number between blanks is an exit
    // code.
    std::vector<const char*> lines;
    friend void PrintTo(const CommandHelp& c, std::ostream* out) { *out << c.name; }
};

const CommandHelp CommandHelps[] = {
    {"play", {"  mode: ", "  moves: ", "  hero: ", "  monster: ", "  0  ", "  2  "}},
    {"solve", {"  nodes: ", "  depth: ", "  moves: ", "  path: ", "  recorded: ", "  0  ", "  1  ", "  2  "}},
    {"check", {"  [ok] ", "  FILE: verdict: ", "  N files: ", "  0  ", "  1  ", "  2  "}},
};

using CommandHelpText = ::testing::TestWithParam<CommandHelp>;

// A script reading a command's output learns each line and each exit code from its help.
TEST_P(CommandHelpText, DescribesItsOutputLinesAndExitCodes) {
    const CommandHelp& command = GetParam();
    test::ScratchDir scratch;
    const test::CliRun help = test::RunCli(scratch, {command.name, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The line breaks on both sides make each heading a line of its own.
    const std::size_t output = help.out.find("\nOutput, one line each:\n");
    const std::size_t exitCodes = help.out.find("\nExit codes:\n");
    ASSERT_NE(output, std::string::npos) << help.out;
    ASSERT_NE(exitCodes, std::string::npos) << help.out;
    EXPECT_LT(output, exitCodes);
    // The search starts at the output heading, so a match in the usage text above does not count.
    // The order of the pieces is not checked.
    for (const char* line : command.lines) EXPECT_NE(help.out.find(line, output), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandHelpText, ::testing::ValuesIn(CommandHelps), test::CaseName);

TEST(CliOptions, NoOrAnUnknownSubcommandIsAnArgumentError) {
    test::ScratchDir scratch;
    // No command at all, an unknown one, and play with one argument too many.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"bogus"}, {"play", "a", "U", "b"}}) {
        const test::CliRun run = test::RunCli(scratch, arguments);
        EXPECT_EQ(run.out, "");
        // Only some message is required here; the next test fixes the exact wording for an unknown
        // command.
        EXPECT_NE(run.errors, "");
        EXPECT_EQ(run.exitCode, 2);
    }
}

TEST(CliOptions, AnUnknownCommandIsNamedAndTheCommandsListed) {
    test::ScratchDir scratch;
    // A different case or a longer word is no match: command names have to be given exactly.
    for (const char* command : {"bogus", "Check", "solver"}) {
        const test::CliRun run = test::RunCli(scratch, {command, "file.lbr"});
        EXPECT_EQ(run.errors, std::string("Unknown command '") + command +
                                  "'; the commands are play, resave, solve, check, generate, hint, rate, code\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.exitCode, 2);
    }
}

}  // namespace
}  // namespace vg
