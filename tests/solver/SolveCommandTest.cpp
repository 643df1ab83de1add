// vantor-cli solve, run as a process: its four lines and its exit codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRunner.h"
#include "GameFixture.h"
#include "SolverFixtures.h"

namespace vg {
namespace {

// Runs the solve command on labyrinth files and compares its whole output and its exit code. One
// parameterized suite takes the known solves and checks the printed figures; the other takes files
// that cannot be searched and checks the error text. Both go through this helper, each test with a
// scratch directory of its own.
test::CliRun RunSolve(const test::ScratchDir& scratch, const std::string& file) {
    return test::RunCli(scratch, {"solve", file});
}

using SolveCommandKnown = testing::TestWithParam<test::KnownSolve>;

TEST_P(SolveCommandKnown, PrintsTheFigures) {
    const test::KnownSolve& known = GetParam();
    const test::ScratchDir scratch;
    const test::CliRun result = RunSolve(scratch, test::FixturePath(known.file));
    // The path has one letter per move, so its length is the move count: "UUURUU" prints 6.
    // Without an escape the word "none" stands in place of a number.
    const std::string moves = known.escaped ? std::to_string(std::string(known.path).size()) : "none";
    EXPECT_EQ(result.out, "nodes: " + std::to_string(known.searchNodeCount) + "\ndepth: " +
                              std::to_string(known.searchDepth) + "\nmoves: " + moves + "\npath: " + known.path + "\n");
    // Code 1 means the search ran and found no escape; a file that could not be searched gives 2,
    // as the suite below checks.
    EXPECT_EQ(result.exitCode, known.escaped ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Labyrinths, SolveCommandKnown, testing::ValuesIn(test::KnownSolves), test::KnownSolveName);

struct UnsolvedFile {
    const char* name;
    std::string file;
    std::string message;
    friend void PrintTo(const UnsolvedFile& c, std::ostream* out) { *out << c.file; }
};

// The two messages place the path differently: a refusal is prefixed with it, a failed open has it
// inside the sentence.
std::vector<UnsolvedFile> UnsolvedFiles() {
    const std::string missing = test::FixturePath("missing.lbr");
    return {
        {"Refused", test::FixturePath("solver/no-monster.lbr"),
         test::FixturePath("solver/no-monster.lbr") +
             ": Cannot solve: the labyrinth must hold exactly one monster, it holds 0.\n"},
        {"Unreadable", missing, "Cannot open file " + missing + ": no such file\n"},
    };
}

using SolveCommandUnsolved = testing::TestWithParam<UnsolvedFile>;

TEST_P(SolveCommandUnsolved, ExitsWithTwoAndSaysWhyOnStderr) {
    const UnsolvedFile& c = GetParam();
    const test::ScratchDir scratch;
    const test::CliRun result = RunSolve(scratch, c.file);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.errors, c.message);
    EXPECT_EQ(result.exitCode, 2);
}

INSTANTIATE_TEST_SUITE_P(Files, SolveCommandUnsolved, testing::ValuesIn(UnsolvedFiles()), test::CaseName);

}  // namespace
}  // namespace vg
