// vantor-cli hint, run as a process: the four lines and the exit code for each position, the same
// path as vantor-cli solve from a labyrinth starting there, and what it refuses.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "CliRunner.h"
#include "GameFixture.h"
#include "HintCases.h"
#include "PlayedGame.h"
#include "files/LabyrinthText.h"

namespace vg {
namespace {

// What follows the label on its line; nullopt when no line starts with it.
std::optional<std::string> LineValue(const std::string& text, const std::string& label) {
    // The search is pinned to position 0, so a label further along a line doesn't count. The first
    // matching line wins. "path: UUURUU" with the label "path: " gives "UUURUU", and a line that
    // holds the label alone gives an empty string, not nullopt.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(label, 0) == 0) return line.substr(label.size());
    }
    return std::nullopt;
}

// The column is a C string, so it is wrapped to compare the text and not the pointers. "0" counts
// as an escape left, which is why a position already at the exit expects code 0, while trapped and
// caught ones expect 1.
bool EscapeLeft(const test::HintCase& c) { return std::string(c.escape) != "none"; }

class HintCommand : public ::testing::TestWithParam<test::HintCase> {
protected:
    test::ScratchDir scratch;
};

TEST_P(HintCommand, PrintsTheFourLinesWithCodeZeroWhileAnEscapeIsLeft) {
    const test::HintCase& c = GetParam();
    const test::CliRun run = test::RunCli(scratch, {"hint", test::FixturePath(c.file), c.moves});
    // The whole output is compared, so the order of the lines, the spaces after the labels and the
    // last line end all matter. With an empty path the last line is still printed, as the label
    // and its space.
    EXPECT_EQ(run.out, std::string("mode: ") + c.mode + "\nescape: " + c.escape + "\nhint: " + c.hint +
                           "\npath: " + c.path + "\n");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, EscapeLeft(c) ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, HintCommand, ::testing::ValuesIn(test::HintCases), test::CaseName);

using HintCommandPath = ::testing::TestWithParam<test::HintCase>;

// The position is saved as a labyrinth of its own, which solve then searches from its start.
TEST_P(HintCommandPath, IsTheSameAsSolveGivesOnTheLabyrinthStartingHere) {
    const test::HintCase& c = GetParam();
    const test::ScratchDir scratch;
    test::PlayedGame played(c.file, c.moves);
    const test::DrivenGame& game = played.Played();
    // The board written is the one in play, with the moves already made on it, so solve gets the
    // position without knowing the moves. The hint below gets the first labyrinth and the moves
    // instead, and the two must agree.
    const std::string here =
        scratch.Write("here.lbr", FormatLabyrinth(game.Play().Board(), game.Play().Dims(), nullptr));

    const test::CliRun solve = test::RunCli(scratch, {"solve", here});
    const test::CliRun hint = test::RunCli(scratch, {"hint", test::FixturePath(c.file), c.moves});
    // Both sides are optionals, and two missing lines would compare equal. HintCommand already
    // requires the escape and path lines for these same cases, so a line that solve fails to print
    // shows up here as a difference.
    EXPECT_EQ(LineValue(solve.out, "moves: "), LineValue(hint.out, "escape: "));
    EXPECT_EQ(LineValue(solve.out, "path: "), LineValue(hint.out, "path: "));
    EXPECT_EQ(solve.exitCode, hint.exitCode);
}

// After the game's end no labyrinth starts here.
INSTANTIATE_TEST_SUITE_P(PositionsInPlay, HintCommandPath,
                         ::testing::ValuesIn(test::HintCasesWhere([](const test::HintCase& c) {
                             // Choosing by mode and not by state keeps the trapped positions in,
                             // such as the worked example after R, so the two commands are also
                             // compared where no escape is left.
                             return std::string(c.mode) == "Play";
                         })),
                         test::CaseName);

using HintCommandRefused = ::testing::TestWithParam<test::RefusedCase>;

TEST_P(HintCommandRefused, ExitsWithTwoWhateverTheMoves) {
    const test::RefusedCase& c = GetParam();
    const test::ScratchDir scratch;
    const test::CliRun run = test::RunCli(scratch, {"hint", test::FixturePath(c.file), c.moves});
    EXPECT_EQ(run.out, "");
    // The refusal goes to the error output behind the file's path, and the normal output stays
    // empty. Code 2 keeps it apart from code 1, which means the labyrinth was searched and no
    // escape is left.
    EXPECT_EQ(run.errors, test::FixturePath(c.file) + ": " + c.refusal + "\n");
    EXPECT_EQ(run.exitCode, 2);
}

INSTANTIATE_TEST_SUITE_P(Labyrinths, HintCommandRefused, ::testing::ValuesIn(test::RefusedCases), test::CaseName);

TEST(HintCommandRefusals, ABadLetterIsRefusedBeforeTheFileIsRead) {
    const test::ScratchDir scratch;
    // The absent file is what proves the order: were the file read first, its run would complain
    // that it cannot be opened. The bad letter stands third, after two good ones, so the whole
    // string must be checked and not just its start.
    for (const std::string& file : {test::FixturePath("worked-example.lbr"), scratch.File("absent.lbr")}) {
        SCOPED_TRACE(file);
        const test::CliRun run = test::RunCli(scratch, {"hint", file, "UUx"});
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.errors, "Unknown move 'x': moves are U, D, L, R and P\n");
        EXPECT_EQ(run.exitCode, 2);
    }
}

TEST(HintCommandRefusals, AnUnreadableFileExitsWithTwo) {
    const test::ScratchDir scratch;
    const std::string missing = scratch.File("absent.lbr");
    // The move is a good one, so the run gets past the check of the letters and fails on the file
    // itself.
    const test::CliRun run = test::RunCli(scratch, {"hint", missing, "U"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.errors, "Cannot open file " + missing + ": no such file\n");
    EXPECT_EQ(run.exitCode, 2);
}

TEST(HintCommandHelp, DescribesTheFourLinesAndTheExitCodes) {
    const test::ScratchDir scratch;
    const test::CliRun run = test::RunCli(scratch, {"hint", "--help"});
    // Only these words are looked for, so the rest of the help can be reworded without touching
    // the test.
    for (const char* word : {"mode:", "escape:", "hint:", "path:", "Exit codes"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
}  // namespace vg
