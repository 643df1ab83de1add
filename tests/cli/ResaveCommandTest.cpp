// vantor-cli resave, run as a process: what the game would write for a file it reads, and a write that fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"
#include "GameFixture.h"
#include "Lines.h"
#include "WorkedExample.h"

namespace vg {
namespace {

// Keeps the version line, the two sizes and the eleven lattice lines (3 + 11 = 14, indexes 0 to
// 13) and puts the tail where the solution part stood, so what follows the lattice is the caller's
// choice.
std::vector<std::string> WorkedExampleWithTail(const std::vector<std::string>& tail) {
    std::vector<std::string> lines = test::WorkedExampleLines();
    lines.resize(14);  // up to the last lattice line
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

struct ResaveCase {
    const char* name;
    std::string in;
    std::string out;
    // An empty string stands for no message at all; the test looks at the first character to
    // decide.
    const char* errors;  // about the file read, which the message names first
    friend void PrintTo(const ResaveCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<ResaveCase> ResaveCases() {
    // The stated 5 counts the X, which is no move; the expected file holds UUDP with the length
    // recounted as 4, and the line after the letters is dropped.
    std::vector<std::string> liberal = WorkedExampleWithTail({"sol", "5", "UUXDP", "what follows is never read"});
    liberal[0] = "Version 9";
    liberal[3] = "*-* *-*-*-*";  // posts read as 0 whatever their character
    std::vector<std::string> twoExits = test::WorkedExampleLines();
    // Index 13 is the bottom boundary line. The space at its index 1 opens the wall below column
    // 1, in addition to the gap above column 2 in the top line.
    twoExits[13] = "+ +-+-+-+-+";

    return {
        {"TheWorkedExampleByteForByte", test::JoinLines(test::WorkedExampleLines()),
         test::JoinLines(test::WorkedExampleLines()), ""},
        {"LoneLineFeedsBecomeCrLf", test::JoinLines(test::WorkedExampleLines(), "\n"),
         test::JoinLines(test::WorkedExampleLines()), ""},
        {"LoneCarriageReturnsBecomeCrLf", test::JoinLines(test::WorkedExampleLines(), "\r"),
         test::JoinLines(test::WorkedExampleLines()), ""},
        {"TheVersionPostsAndSkippedLettersAreWrittenAsTheGameDoes", test::JoinLines(liberal),
         test::JoinLines(WorkedExampleWithTail({"sol", "4", "UUDP"})), ""},
        {"AnythingButSolIsNoSolution", test::JoinLines(WorkedExampleWithTail({"Sol", "6", "UUURUU"})),
         test::JoinLines(WorkedExampleWithTail({"nosol"})), ""},
        {"TwoExitsAreReportedAndBothGapsWritten", test::JoinLines(twoExits), test::JoinLines(twoExits),
         "Error File!!!\n"},
    };
}

using ResaveCommandCases = ::testing::TestWithParam<ResaveCase>;

TEST_P(ResaveCommandCases, WritesWhatTheGameWouldSave) {
    const ResaveCase& c = GetParam();
    test::ScratchDir scratch;
    const std::string in = scratch.Write("in.lbr", c.in);
    // Bytes already in the target make the comparison below fail if the command appends to them or
    // declines to overwrite.
    const std::string out = scratch.Write("out.lbr", "an older file, replaced whole");
    const test::CliRun run = test::RunCli(scratch, {"resave", in, out});
    EXPECT_EQ(test::ReadBytes(out), c.out);
    EXPECT_EQ(run.out, "");
    // A message does not mean failure here: the file with two exits is still written and the exit
    // code stays 0.
    EXPECT_EQ(run.errors, *c.errors ? in + ": " + c.errors : "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(test::ReadBytes(in), c.in);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResaveCommandCases, ::testing::ValuesIn(ResaveCases()), test::CaseName);

TEST(ResaveCommand, AFileThatCannotBeCreatedIsReportedWithCodeTwo) {
    test::ScratchDir scratch;
    const std::string in = scratch.Write("in.lbr", test::JoinLines(test::WorkedExampleLines()));
    // The folder is never created, so the write fails although the input reads well; the last
    // check shows that the command does not make the folder itself.
    const std::string out = scratch.File("no-such-folder/out.lbr");
    const test::CliRun run = test::RunCli(scratch, {"resave", in, out});
    EXPECT_EQ(run.errors, "Cannot create file " + out + ": the folder does not exist\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(scratch.File("no-such-folder")));
}

}  // namespace
}  // namespace vg
