// vantor-cli rate, run as a process: its lines in their order for each file, and its exit codes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AnalysisFixtures.h"
#include "CliRunner.h"
#include "GameFixture.h"

namespace vg {
namespace {

// Builds the block expected for one file: the file line first, then each figure on a line of its
// own, the last one ended by a newline too, so that blocks can be joined by plain addition.
std::string Lines(const std::string& file, const std::vector<std::string>& figures) {
    std::string text = "file: " + file + "\n";
    for (const std::string& line : figures) text += line + "\n";
    return text;
}

// The constants here build on one another, paths first, then the expected blocks, then the cases.
// Within one source file they are initialised from top to bottom, so this order must be kept.
const std::string Trap = test::AnalysisFile("trap.lbr");
const std::string NoEscape = test::AnalysisFile("no-escape.lbr");
const std::string ManyWays = test::AnalysisFile("many-ways.lbr");
const std::string Lure = test::AnalysisFile("lure.lbr");
const std::string TwoHeroes = test::AnalysisFile("two-heroes.lbr");
const std::string Missing = test::AnalysisFile("no-such-file.lbr");

// Two of the nine positions are lost, and 2/9 is printed as 22.2%.
const std::string TrapLines = Lines(
    Trap, {"escape: 6", "escapes: 1", "positions: 9", "no-escape: 22.2%", "decisions: 1", "lookahead: 2", "walk: 5",
           "unreachable: 0", "passes: 1", "techniques: wait 1", "plain-run: 5", "effort: 10", "rating: 2.2 Easy"});
// Without an escape the figures that depend on one read "none", while the counts are still
// printed; the only position is a lost one, hence 100.0%.
const std::string NoEscapeLines =
    Lines(NoEscape,
          {"escape: none", "escapes: 0", "positions: 1", "no-escape: 100.0%", "decisions: 0", "lookahead: 0", "walk: 2",
           "unreachable: 0", "passes: 0", "techniques: none", "plain-run: none", "effort: none", "rating: none"});
// A count that reached the cap is printed with "at least", since counting stopped there.
const std::string ManyWaysLines =
    Lines(ManyWays, {"escape: 58", "escapes: at least 1000000", "positions: 899", "no-escape: 0.0%", "decisions: 0",
                     "lookahead: 0", "walk: 58", "unreachable: 1", "passes: 0", "techniques: none", "plain-run: 58",
                     "effort: 58", "rating: 1.0 Easy"});
// One lost position in five gives 20.0%. Two techniques share a line here, which pins their order
// and the comma between them.
const std::string LureLines =
    Lines(Lure, {"escape: 4", "escapes: 1", "positions: 5", "no-escape: 20.0%", "decisions: 1", "lookahead: 1",
                 "walk: 2", "unreachable: 0", "passes: 0", "techniques: step-back 1, lure 1", "plain-run: 3",
                 "effort: 6", "rating: 2.0 Easy"});

struct RateCase {
    const char* name;
    std::vector<std::string> files;
    std::string out;
    std::string errors;
    int exitCode;
    friend void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }
};

// The exit code is 0 when every file has an escape, 1 when one has none, and 2 when one is refused
// or cannot be read. The highest wins wherever it occurs: Trap, NoEscape, Trap ends in 1 although
// the last file has an escape. A file that fails does not stop the others from being printed.
const RateCase RateCases[] = {
    {"AnEscape", {Trap}, TrapLines, "", 0},
    {"SeveralTechniquesInTheirOrder", {Lure}, LureLines, "", 0},
    {"EscapesCountedToTheCap", {ManyWays}, ManyWaysLines, "", 0},
    {"NoEscape", {NoEscape}, NoEscapeLines, "", 1},
    {"Refused",
     {TwoHeroes},
     "",
     TwoHeroes + ": Cannot solve: the labyrinth must hold exactly one hero, it holds 2.\n",
     2},
    {"Unreadable", {Missing}, "", "Cannot open file " + Missing + ": no such file\n", 2},
    {"SeveralInTurnTheWorstCodeLast", {Trap, NoEscape, Trap}, TrapLines + NoEscapeLines + TrapLines, "", 1},
    {"AnUnreadableOneAmongOthers",
     {Missing, Trap, NoEscape},
     TrapLines + NoEscapeLines,
     "Cannot open file " + Missing + ": no such file\n",
     2},
};

using RateCommand = testing::TestWithParam<RateCase>;

// All files of a case go to a single process, as the order of the blocks and the combined exit
// code show only there. Both outputs are compared whole, so a stray or missing line fails as well.
TEST_P(RateCommand, PrintsEachFilesFiguresInOrderAndTheWorstExitCode) {
    const RateCase& c = GetParam();
    test::ScratchDir scratch;
    std::vector<std::string> arguments{"rate"};
    arguments.insert(arguments.end(), c.files.begin(), c.files.end());
    const test::CliRun run = test::RunCli(scratch, arguments);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Files, RateCommand, testing::ValuesIn(RateCases), test::CaseName);

TEST(RateCommandHelp, NamesEveryLineAndExitCode) {
    test::ScratchDir scratch;
    const test::CliRun run = test::RunCli(scratch, {"rate", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* line : {"file:", "escape:", "escapes:", "positions:", "no-escape:", "decisions:", "lookahead:",
                             "walk:", "unreachable:", "passes:", "techniques:", "plain-run:", "effort:", "rating:"}) {
        // The newline and two spaces tie the name to the start of a help line; without them
        // "escape:" would also be found inside "no-escape:".
        EXPECT_NE(run.out.find("\n  " + std::string(line)), std::string::npos) << line;
    }
    for (const char* code : {"\n  0  ", "\n  1  ", "\n  2  "}) EXPECT_NE(run.out.find(code), std::string::npos) << code;
}

}  // namespace
}  // namespace vg
