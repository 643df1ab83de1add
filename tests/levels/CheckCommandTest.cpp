// vantor-cli check, run as a process: one finding a line, a verdict last with the file's name, a summary after
// several files, and the exit code a script can test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "GameFixture.h"
#include "LevelFixtures.h"

namespace vg {
namespace {

// Runs the check command as a child process and compares its standard output, standard error and
// exit code with expected text. Tables of cases feed the parameterised tests: single fixtures,
// unreadable input, several files at once, and a folder with chapters. Exit code 0 stands for a
// pass, doubts included, 1 for a problem found, and 2 for input that cannot be read or a missing
// argument. The tests of several files and of folders build their expected text by first running
// the tool on each file alone, so they rely on the single-file tests for what that text says.
std::string Fixture(const std::string& name) { return std::string(VG_LEVELS_DATA) + "/" + name; }

// getline drops the line end and gives no empty entry after the last one, so "a\nb\n" yields two
// lines and back() is the verdict. Empty text yields an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The blank after the bracket is part of each prefix. A verdict line begins with the file's path,
// so it does not count as a finding.
bool IsFinding(const std::string& line) {
    return line.starts_with("[ok] ") || line.starts_with("[doubt] ") || line.starts_with("[problem] ");
}

// The whole output is compared as one string, which fixes the order and the number of the findings
// as well as their words. A new or reordered finding must be entered here. The verdict repeats the
// path just as it was given on the command line.
TEST(CheckCommand, AGoodFileGetsEveryFindingOkAndExitsWithZero) {
    test::ScratchDir scratch;
    const std::string file = std::string(VG_TEST_DATA) + "/worked-example.lbr";
    const test::CliRun run = test::RunCli(scratch, {"check", file});
    EXPECT_EQ(run.out,
              "[ok] heroes: 1\n"
              "[ok] monsters: 1\n"
              "[ok] exits: 1\n"
              "[ok] shortest escape: 6 moves\n"
              "[ok] recorded solution: escapes in 6 moves\n"
              "[ok] recorded solution: stated count 6 matches its letters\n"
              "[ok] recorded solution: as short as the shortest escape\n" +
                  file + ": verdict: playable, the recorded solution escapes\n");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, 0);
}

struct CheckCase {
    // The file's name in the levels' data folder. The test's name is made from it too, so two rows
    // must not share a file.
    const char* file;
    const char* finding;  // one line the output must hold
    // The text after the path and ": ", which the test puts in front.
    const char* verdict;
    int exitCode;
    // GoogleTest finds this by argument-dependent lookup and names the file in its reports;
    // without it the struct would be printed as raw bytes.
    friend void PrintTo(const CheckCase& check, std::ostream* out) { *out << check.file; }
};

// "two-exit-gaps.lbr" names its case "two_exit_gaps".
std::string FixtureCaseName(const testing::TestParamInfo<CheckCase>& info) {
    std::string name = info.param.file;
    // Cuts at the first dot, because a test name may hold only letters, digits and underscores.
    // The hyphens are replaced below for the same reason.
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

constexpr const char* NotPlayable = "verdict: not playable";
constexpr const char* SolutionFails = "verdict: playable, but the recorded solution does not escape";
// The number of doubts is part of the text, so a fixture with this verdict must raise exactly one.
// The rows that use it expect exit code 0: a doubt does not fail a file.
constexpr const char* OneDoubt = "verdict: playable, the recorded solution escapes (1 doubt)";

// Each fixture is the good file with one thing wrong or doubtful.
const CheckCase CheckCases[] = {
    {"no-hero.lbr", "[problem] heroes: 0, must be exactly one", NotPlayable, 1},
    {"two-heroes.lbr", "[problem] heroes: 2, must be exactly one", NotPlayable, 1},
    {"no-monster.lbr", "[problem] monsters: 0, must be exactly one", NotPlayable, 1},
    {"two-monsters.lbr", "[problem] monsters: 2, must be exactly one", NotPlayable, 1},
    {"no-exit.lbr", "[problem] exit gaps: 0 in the boundary walls, Open shows \"Error File!!!\"", NotPlayable, 1},
    {"two-exit-gaps.lbr", "[problem] exit gaps: 2 in the boundary walls, Open shows \"Error File!!!\"", NotPlayable, 1},
    {"no-escape.lbr", "[problem] shortest escape: none, the monster or the walls stop every way out", NotPlayable, 1},
    {"solution-caught.lbr", "[problem] recorded solution: does not escape, the monster catches the hero at move 3",
     SolutionFails, 1},
    {"solution-short-of-exit.lbr",
     "[problem] recorded solution: does not escape, the hero is still in the labyrinth after all 3 moves",
     SolutionFails, 1},
    {"stated-count-below-letters.lbr",
     "[doubt] recorded solution: stated count 6, but the move line has 7 letters and 6 moves are read from it",
     OneDoubt, 0},
    {"solution-escapes-early.lbr",
     "[doubt] recorded solution: escapes at move 6 of 7, the moves after it are never played", OneDoubt, 0},
    {"solution-longer-than-shortest.lbr",
     "[doubt] recorded solution: escapes in 7 moves, the shortest escape takes 6 moves", OneDoubt, 0},
    {"no-solution.lbr", "[ok] recorded solution: none", "verdict: playable, no solution recorded", 0},
};

using CheckFinding = testing::TestWithParam<CheckCase>;

// One run must show three things together: the expected finding, the verdict in last place, and
// the exit code. The other findings only need a known prefix, so a fixture may give further ones
// without a change to its row.
TEST_P(CheckFinding, IsOneFindingAndDecidesVerdictAndExitCode) {
    const CheckCase& check = GetParam();
    test::ScratchDir scratch;
    const test::CliRun run = test::RunCli(scratch, {"check", Fixture(check.file)});
    const std::vector<std::string> lines = Lines(run.out);
    // back() on an empty vector is undefined, so the test stops here when the tool printed
    // nothing.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), Fixture(check.file) + ": " + check.verdict);
    // Leaves out the last line, which is the verdict. Writing i + 1 < size() rather than i <
    // size() - 1 avoids unsigned wrap-around at size 0.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(IsFinding(lines[i])) << lines[i];
    // Compares whole lines, so a finding with words added at its end does not match.
    EXPECT_NE(std::find(lines.begin(), lines.end(), check.finding), lines.end()) << run.out;
    EXPECT_EQ(run.exitCode, check.exitCode);
}

// The last argument names each case, as in
// ProblemsAndDoubts/CheckFinding.IsOneFindingAndDecidesVerdictAndExitCode/no_hero.
INSTANTIATE_TEST_SUITE_P(ProblemsAndDoubts, CheckFinding, testing::ValuesIn(CheckCases), FixtureCaseName);

// The file and its message are functions because the scratch folder's path is known only once the
// test runs.
struct UnreadableCase {
    const char* name;
    std::function<std::string(const test::ScratchDir&)> make;  // returns the file to check
    // Takes the path that `make` returned and gives the expected error without its line end.
    std::function<std::string(const std::string& file)> message;
    friend void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }
};

const UnreadableCase UnreadableCases[] = {
    {"Missing", [](const test::ScratchDir& scratch) { return scratch.File("no-such.lbr"); },
     [](const std::string& file) { return "Cannot open file " + file + ": no such file"; }},
    {"Folder",
     [](const test::ScratchDir& scratch) {
         // The folder has a level file's ending, so its name alone does not tell it from a file.
         std::filesystem::create_directory(scratch.File("folder.lbr"));
         return scratch.File("folder.lbr");
     },
     [](const std::string& file) { return "Cannot open file " + file + ": a folder, not a file"; }},
    {"StatedCountBeyondLetters", [](const test::ScratchDir&) { return Fixture("stated-count-beyond-letters.lbr"); },
     [](const std::string& file) { return file + ": line 17: Range check error"; }},
    {"BadCols",
     [](const test::ScratchDir& scratch) { return scratch.Write("bad-cols.lbr", "Ver 1.0\r\n5\r\nfive\r\n"); },
     [](const std::string& file) { return file + ": line 3: 'five' is not a valid integer value"; }},
};

using CheckUnreadable = testing::TestWithParam<UnreadableCase>;

// The two streams have separate jobs: standard output holds only the verdict, standard error the
// reason. `make` runs once, and its path serves both as the argument and in the expected text.
TEST_P(CheckUnreadable, GivesTheReadersMessageWithTheLineAndExitCodeTwo) {
    test::ScratchDir scratch;
    const std::string file = GetParam().make(scratch);
    const test::CliRun run = test::RunCli(scratch, {"check", file});
    EXPECT_EQ(run.out, file + ": verdict: cannot be read\n");
    EXPECT_EQ(run.errors, GetParam().message(file) + "\n");
    EXPECT_EQ(run.exitCode, 2);
}

INSTANTIATE_TEST_SUITE_P(Files, CheckUnreadable, testing::ValuesIn(UnreadableCases), test::CaseName);

struct SeveralFilesCase {
    const char* name;
    // Listed in the order in which they are passed, which is also the order expected in the
    // output.
    std::vector<std::string> files;  // in the levels' data folder; no-such.lbr is not there
    const char* summary;
    int exitCode;
    friend void PrintTo(const SeveralFilesCase& c, std::ostream* out) { *out << testing::PrintToString(c.files); }
};

// A file with a doubt counts as passed, as solution-escapes-early.lbr does. OneOfEach has the
// codes 2, 0 and 1 in turn and expects 2, while FailedAndUnreadable has 1 and then 2, so neither
// the first nor the last file's code would satisfy both. A file named twice is counted twice.
const SeveralFilesCase SeveralFilesCases[] = {
    {"AllPass", {"no-solution.lbr", "solution-escapes-early.lbr"}, "2 files: 2 passed, 0 failed, 0 unreadable", 0},
    {"TwoFail",
     {"no-solution.lbr", "no-hero.lbr", "solution-escapes-early.lbr", "solution-caught.lbr"},
     "4 files: 2 passed, 2 failed, 0 unreadable",
     1},
    {"OneOfEach", {"no-such.lbr", "no-solution.lbr", "no-hero.lbr"}, "3 files: 1 passed, 1 failed, 1 unreadable", 2},
    {"FailedAndUnreadable", {"no-hero.lbr", "no-such.lbr"}, "2 files: 0 passed, 1 failed, 1 unreadable", 2},
    {"TheSameFileTwice", {"no-solution.lbr", "no-solution.lbr"}, "2 files: 2 passed, 0 failed, 0 unreadable", 0},
};

using CheckSeveralFiles = testing::TestWithParam<SeveralFilesCase>;

// Several files give each file's own output in turn, as `check` on that file alone would, then the
// summary; the exit code is the worst of the files'.
TEST_P(CheckSeveralFiles, GiveEachOutputInTurnASummaryAndTheWorstExitCode) {
    const SeveralFilesCase& c = GetParam();
    test::ScratchDir scratch;
    // The unreadable cases depend on this file being absent; if it were added to the data folder,
    // their counts would mean something else.
    ASSERT_FALSE(std::filesystem::exists(Fixture("no-such.lbr")));
    std::string out;
    std::string errors;
    std::vector<std::string> arguments{"check"};
    for (const std::string& file : c.files) {
        // Both streams of the single runs are gathered in the order of the arguments, to be
        // compared with the one run over all the files.
        const test::CliRun alone = test::RunCli(scratch, {"check", Fixture(file)});
        out += alone.out;
        errors += alone.errors;
        arguments.push_back(Fixture(file));
    }
    const test::CliRun run = test::RunCli(scratch, arguments);
    EXPECT_EQ(run.out, out + c.summary + "\n");
    EXPECT_EQ(run.errors, errors);
    EXPECT_EQ(run.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckSeveralFiles, testing::ValuesIn(SeveralFilesCases), test::CaseName);

// A pack folder of good levels, named as given, and a chapters.txt when there is one.
struct PackCase {
    const char* name;
    // Must be listed in name order, because the expected output follows this list.
    std::vector<std::string> levels;
    const char* chapters;                   // nullptr: the folder has no chapters.txt
    // Stays empty when there is no chapters.txt, since nothing is then said about chapters.
    std::vector<std::string> chapterLines;  // what check says of the chapters, its verdict last
    // The levels are copies of one good file, so a code other than 0 comes from the chapters.
    int exitCode;
};

// Must stay above PackCases: objects in one file are initialised from top to bottom, and the table
// copies this string.
const std::string PackVerdict = "verdict: the chapters do not hold the levels, each in one chapter, in order";

const PackCase PackCases[] = {
    {"EveryLevelInOneChapter",
     {"01-a.lbr", "02-b.lbr", "03-c.lbr"},
     "# two chapters\n01-02\tFirst\tOne idea\n03-03\tSecond\tAnother\n",
     {"[ok] chapters: 2 hold the 3 levels", "verdict: every level in one chapter, in order"},
     0},
    {"NoChapters", {"01-a.lbr", "02-b.lbr"}, nullptr, {}, 0},
    {"ALevelInNoChapter",
     {"01-a.lbr", "02-b.lbr", "03-c.lbr", "intro.lbr"},
     "01-02\tFirst\tOne idea\n",
     {"[problem] chapters.txt: no chapter holds 03-c.lbr", "[problem] chapters.txt: no chapter holds intro.lbr",
      PackVerdict},
     1},
    {"AChapterNamesALevelNotThere",
     {"01-a.lbr", "03-c.lbr"},
     "01-03\tFirst\tOne idea\n",
     {"[problem] chapters.txt, line 1: the chapter names level 02, which the folder does not hold", PackVerdict},
     1},
    {"TwoLevelsWithOneNumber",
     {"01-a.lbr", "02-b.lbr", "02-c.lbr"},
     "01-02\tFirst\tOne idea\n",
     {"[problem] Two levels are numbered 02", PackVerdict},
     1},
    {"ABadLine",
     {"01-a.lbr"},
     "01-01\tFirst\tOne idea\n02\tSecond\n",
     {"[problem] chapters.txt, line 2: a chapter is FIRST-LAST (two digits each), a tab, its title, a tab and its idea",
      PackVerdict},
     1},
    {"AGap",
     {"01-a.lbr", "02-b.lbr", "03-c.lbr"},
     "01-01\tFirst\tOne idea\n03-03\tSecond\tAnother\n",
     {"[problem] chapters.txt, line 2: level 02 is in no chapter, between this one and the one above", PackVerdict},
     1},
};

using CheckPack = testing::TestWithParam<PackCase>;

// A folder is its labyrinths in name order, each as check on it alone gives it, then its chapters and the summary.
TEST_P(CheckPack, ChecksEachLevelInNameOrderThenTheChapters) {
    const PackCase& c = GetParam();
    test::ScratchDir scratch;
    const std::filesystem::path folder = scratch.Path() / "pack";
    std::filesystem::create_directory(folder);
    const std::string good = test::ReadBytes(std::string(VG_TEST_DATA) + "/worked-example.lbr");
    // Written from last to first, so that creation order differs from name order and a listing in
    // creation order would fail.
    for (auto level = c.levels.rbegin(); level != c.levels.rend(); ++level) {
        std::ofstream((folder / *level).string(), std::ios::binary) << good;
    }
    if (c.chapters) std::ofstream((folder / "chapters.txt").string(), std::ios::binary) << c.chapters;
    // Nothing below expects output for this file, nor is it counted in the summary, so check must
    // pass over it.
    std::ofstream((folder / "notes.txt").string()) << "not a level";

    std::string expected;
    for (const std::string& level : c.levels)
        expected += test::RunCli(scratch, {"check", (folder / level).string()}).out;
    for (std::size_t line = 0; line < c.chapterLines.size(); ++line) {
        // Only the last chapter line, the verdict, carries the path of chapters.txt; the findings
        // before it stand alone.
        const bool verdict = line + 1 == c.chapterLines.size();
        expected += (verdict ? (folder / "chapters.txt").string() + ": " : std::string()) + c.chapterLines[line] + "\n";
    }
    // A folder with one level gets no summary, as in ABadLine. The summary counts levels only: in
    // ALevelInNoChapter it says 4 passed and 0 failed, although the exit code is 1.
    if (c.levels.size() > 1) {
        expected += std::to_string(c.levels.size()) + " files: " + std::to_string(c.levels.size()) +
                    " passed, 0 failed, 0 unreadable\n";
    }
    const test::CliRun run = test::RunCli(scratch, {"check", folder.string()});
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Folders, CheckPack, testing::ValuesIn(PackCases), test::CaseName);

// Looks only for the chapters' verdict in the pack's output, so the findings on the single levels
// do not decide this test.
TEST(CheckCommand, ThePacksChaptersHoldEveryLevel) {
    test::ScratchDir scratch;
    const std::string pack = VG_PACK_DIR;
    if (!std::filesystem::exists(pack + "/chapters.txt")) GTEST_SKIP() << "the pack has no chapters.txt";
    const test::CliRun run = test::RunCli(scratch, {"check", pack});
    EXPECT_NE(run.out.find("/chapters.txt: verdict: every level in one chapter, in order\n"), std::string::npos)
        << run.out;
}

// The error must name the missing argument, FILE, and shares exit code 2 with files that cannot be
// read.
TEST(CheckCommand, WithoutAFileItIsAnArgumentError) {
    test::ScratchDir scratch;
    const test::CliRun run = test::RunCli(scratch, {"check"});
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.errors.find("FILE"), std::string::npos) << run.errors;
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace vg
