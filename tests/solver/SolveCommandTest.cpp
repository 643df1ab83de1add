// vantor-cli solve, run as a process: its four lines and its exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "SolverFixtures.h"

namespace vg {
namespace {

struct ProcessResult {
    std::string out;
    int exitCode = -1;
};

ProcessResult RunSolve(const std::string& file) {
    const std::string command = std::string(VG_CLI) + " solve '" + file + "' 2>/dev/null";
    ProcessResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[256];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) result.out.append(buffer, read);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(SolveCommand, PrintsTheFiguresOfEveryKnownSolve) {
    for (const test::KnownSolve& known : test::KnownSolves) {
        SCOPED_TRACE(known.file);
        const ProcessResult result = RunSolve(test::FixturePath(known.file));
        const std::string moves = known.escaped ? std::to_string(std::string(known.path).size()) : "none";
        EXPECT_EQ(result.out, "nodes: " + std::to_string(known.searchNodeCount) + "\ndepth: " +
                                  std::to_string(known.searchDepth) + "\nmoves: " + moves + "\npath: " + known.path +
                                  "\n");
        EXPECT_EQ(result.exitCode, known.escaped ? 0 : 1);
    }
}

TEST(SolveCommand, RefusedOrUnreadableFileExitsWithTwoAndPrintsNothing) {
    for (const std::string& file : {test::FixturePath("solver/no-monster.lbr"), test::FixturePath("missing.lbr")}) {
        SCOPED_TRACE(file);
        const ProcessResult result = RunSolve(file);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.exitCode, 2);
    }
}

}  // namespace
}  // namespace vg
