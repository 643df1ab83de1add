// vantor-cli play, run as a process: key presses from the starting position, the four lines, and refused moves.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"
#include "GameFixture.h"
#include "Lines.h"
#include "WorkedExample.h"

namespace vg {
namespace {

// The worked example with line `index` replaced.
std::string WorkedExampleWithLine(std::size_t index, const std::string& line) {
    std::vector<std::string> lines = test::WorkedExampleLines();
    // at() throws for an index past the end, so a wrong constant fails the test instead of writing
    // outside the list.
    lines.at(index) = line;
    return test::JoinLines(lines);
}

// Three header lines and the top wall come first, then rows and walls alternate, so interior row r
// is at index 2 + 2r: row 5 gives 12. Column c is at character 2c - 1, which puts the M at
// character 9 in column 5.
constexpr std::size_t BottomRowLine = 12;  // interior row 5: the hero in column 1, the monster in column 5
// The wall below row 5. A blank at character 1 opens it under column 1, and the hero who steps
// down there stands on ring cell 6 1.
constexpr std::size_t BottomWallLine = 13;

struct PlayCase {
    const char* name;
    std::string file;
    const char* moves;
    const char* out;
    const char* errors;  // about the file, which the message names first
    friend void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }
};

// Positions are printed as row and column, with the ring at row 0 and row 6: the gap in the top
// wall at character 3 is column 2, hence 0 2. Only moves that were made are counted, so ten
// presses with the escape on the sixth report 6. In the catch, the monster crosses four columns in
// its replies to two passes.
const PlayCase PlayCases[] = {
    {"NoMovesReportsTheStart", test::JoinLines(test::WorkedExampleLines()), "",
     "mode: Play\nmoves: 0\nhero: 5 1\nmonster: 5 5\n", ""},
    {"TheRecordedSolutionEscapesOntoTheRing", test::JoinLines(test::WorkedExampleLines()), "UUURUU",
     "mode: Exit\nmoves: 6\nhero: 0 2\nmonster: 3 2\n", ""},
    {"PressesAfterTheEscapeAreIgnored", test::JoinLines(test::WorkedExampleLines()), "UUURUUDDLP",
     "mode: Exit\nmoves: 6\nhero: 0 2\nmonster: 3 2\n", ""},
    {"ACatchLeavesNoHeroAndIgnoresTheRest", test::JoinLines(test::WorkedExampleLines()), "PPUUU",
     "mode: Dead-end\nmoves: 2\nhero: none\nmonster: 5 1\n", ""},
    {"AStepIntoAWallIsNoMove", test::JoinLines(test::WorkedExampleLines()), "LD",
     "mode: Play\nmoves: 0\nhero: 5 1\nmonster: 5 5\n", ""},
    {"WithoutAHeroNothingMoves", WorkedExampleWithLine(BottomRowLine, "|        M|"), "UDLRP",
     "mode: Play\nmoves: 0\nhero: none\nmonster: 5 5\n", ""},
    {"OfTwoHeroesTheLastInReadingOrderIsReported", WorkedExampleWithLine(BottomRowLine, "|T   T   M|"), "",
     "mode: Play\nmoves: 0\nhero: 5 3\nmonster: 5 5\n", ""},
    {"TwoExitsAreReportedAndPlayGoesOn", WorkedExampleWithLine(BottomWallLine, "+ +-+-+-+-+"), "D",
     "mode: Exit\nmoves: 1\nhero: 6 1\nmonster: 5 5\n", "Error File!!!\n"},
};

class PlayCommand : public ::testing::TestWithParam<PlayCase> {
protected:
    // A new fixture is built for each case, so every case starts with an empty directory and the
    // file count below holds.
    test::ScratchDir scratch;
};

TEST_P(PlayCommand, PrintsTheFourLinesAndWritesNothing) {
    const PlayCase& c = GetParam();
    const std::string file = scratch.Write("board.lbr", c.file);
    const test::CliRun run = test::RunCli(scratch, {"play", file, c.moves});
    EXPECT_EQ(run.out, c.out);
    // An expected message is prefixed with the path of the file; an empty one means nothing at all
    // on standard error. The exit code is 0 either way, since play goes on.
    EXPECT_EQ(run.errors, *c.errors ? file + ": " + c.errors : "");
    EXPECT_EQ(run.exitCode, 0);
    // No prompt was answered, so no file was saved: the labyrinth and the runner's two captures only.
    EXPECT_EQ(test::ReadBytes(file), c.file);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayCommand, ::testing::ValuesIn(PlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedMovesCase {
    const char* name;
    const char* moves;
    const char* errors;
    friend void PrintTo(const RefusedMovesCase& c, std::ostream* out) { *out << c.name; }
};

// The message quotes the first character that is not a move: in UUX the two valid letters before
// it go unmentioned.
const RefusedMovesCase RefusedMovesCases[] = {
    {"UnknownLetter", "UUX", "Unknown move 'X': moves are U, D, L, R and P\n"},
    {"LowerCase", "u", "Unknown move 'u': moves are U, D, L, R and P\n"},
    {"Blank", "U U", "Unknown move ' ': moves are U, D, L, R and P\n"},
};

using RefusedMoves = ::testing::TestWithParam<RefusedMovesCase>;

TEST_P(RefusedMoves, AnyOtherCharacterIsRefusedBeforeTheFileIsRead) {
    const RefusedMovesCase& c = GetParam();
    test::ScratchDir scratch;
    // One file exists and the other does not. The same message and code for both show that the
    // moves are checked before the file is opened.
    for (const std::string& file : {std::string(VG_TEST_DATA) + "/worked-example.lbr", scratch.File("absent.lbr")}) {
        SCOPED_TRACE(file);
        const test::CliRun run = test::RunCli(scratch, {"play", file, c.moves});
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_EQ(run.exitCode, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedMoves, ::testing::ValuesIn(RefusedMovesCases), test::CaseName);

// Leaving the argument out differs from giving an empty one, which is accepted and reports the
// start.
TEST(PlayCommandMoves, MissingMovesAreAnArgumentErrorWithCodeTwo) {
    test::ScratchDir scratch;
    const test::CliRun run = test::RunCli(scratch, {"play", std::string(VG_TEST_DATA) + "/worked-example.lbr"});
    EXPECT_EQ(run.out, "");
    // Only the argument's name is looked for, so the rest of the wording may change.
    EXPECT_NE(run.errors.find("MOVES"), std::string::npos) << run.errors;
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace vg
