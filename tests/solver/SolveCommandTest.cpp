// vantor-cli solve, run as a process: its four lines and its exit codes.
#include <gtest/gtest.h>

#include <string>

#include "CliRunner.h"
#include "SolverFixtures.h"

namespace vg {
namespace {

test::CliRun RunSolve(const test::ScratchDir& scratch, const std::string& file) {
    return test::RunCli(scratch, {"solve", file});
}

TEST(SolveCommand, PrintsTheFiguresOfEveryKnownSolve) {
    const test::ScratchDir scratch;
    for (const test::KnownSolve& known : test::KnownSolves) {
        SCOPED_TRACE(known.file);
        const test::CliRun result = RunSolve(scratch, test::FixturePath(known.file));
        const std::string moves = known.escaped ? std::to_string(std::string(known.path).size()) : "none";
        EXPECT_EQ(result.out, "nodes: " + std::to_string(known.searchNodeCount) +
                                  "\ndepth: " + std::to_string(known.searchDepth) + "\nmoves: " + moves +
                                  "\npath: " + known.path + "\n");
        EXPECT_EQ(result.exitCode, known.escaped ? 0 : 1);
    }
}

TEST(SolveCommand, RefusedOrUnreadableFileExitsWithTwoAndSaysWhyOnStderr) {
    const test::ScratchDir scratch;
    const std::string missing = test::FixturePath("missing.lbr");
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {test::FixturePath("solver/no-monster.lbr"),
         test::FixturePath("solver/no-monster.lbr") +
             ": Cannot solve: the labyrinth must hold exactly one monster, it holds 0.\n"},
        {missing, "Cannot open file " + missing + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const test::CliRun result = RunSolve(scratch, c.file);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.errors, c.message);
        EXPECT_EQ(result.exitCode, 2);
    }
}

}  // namespace
}  // namespace vg
