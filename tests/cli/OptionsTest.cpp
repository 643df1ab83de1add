// vantor-cli's own options: help and version on standard output, argument errors with code 2.
#include <gtest/gtest.h>

#include "CliRunner.h"

namespace vg {
namespace {

TEST(CliOptions, HelpAndVersionGoToStandardOutputWithCodeZero) {
    test::ScratchDir scratch;
    const test::CliRun version = test::RunCli(scratch, {"--version"});
    EXPECT_EQ(version.out, "1.0.1\n");
    EXPECT_EQ(version.exitCode, 0);
    const test::CliRun help = test::RunCli(scratch, {"--help"});
    for (const char* command : {"play", "resave", "solve"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    EXPECT_EQ(help.errors, "");
    EXPECT_EQ(help.exitCode, 0);
}

TEST(CliOptions, NoOrAnUnknownSubcommandIsAnArgumentError) {
    test::ScratchDir scratch;
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"bogus"}, {"play", "a", "U", "b"}}) {
        const test::CliRun run = test::RunCli(scratch, arguments);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.errors, "");
        EXPECT_EQ(run.exitCode, 2);
    }
}

}  // namespace
}  // namespace vg
