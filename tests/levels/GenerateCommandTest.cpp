// vantor-cli generate, run as a process: reproducible files that pass check, a clear give-up, refused settings.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CliRunner.h"
#include "GameFixture.h"
#include "LevelFixtures.h"
#include "analysis/PuzzleAnalysis.h"

namespace vg {
namespace {

// Runs the generate command as a child process and judges it by its exit code, its two output
// streams and the file it leaves. Generate puts the command's name before the options and the
// output path after them. Exit code 0 means a file was written, 1 that the search gave up, and 2
// that the request was refused; the tests of the last two also check that no new file is left.
// Files that were written are read back, or handed to check and rate. One test starts the tool on
// a pseudo-terminal instead, because progress is shown only there.
std::vector<std::string> Generate(const std::string& output, std::vector<std::string> options) {
    options.insert(options.begin(), "generate");
    options.insert(options.end(), {"-o", output});
    return options;
}

TEST(GenerateCommand, TheSameArgumentsGiveTheSameFileAndAnotherSeedAnother) {
    test::ScratchDir scratch;
    const std::vector<std::string> options{"--rows", "9", "--cols", "7", "--min-moves", "20"};
    // Returns the bytes of the file one seed gives. The check inside is an EXPECT because ASSERT
    // returns without a value and cannot be used in a function that returns one.
    const auto withSeed = [&](const std::string& name, const std::string& seed) {
        std::vector<std::string> seeded = options;
        seeded.insert(seeded.end(), {"--seed", seed});
        EXPECT_EQ(test::RunCli(scratch, Generate(scratch.File(name), seeded)).exitCode, 0);
        return test::ReadBytes(scratch.File(name));
    };
    const std::string first = withSeed("first.lbr", "5");
    // ReadBytes gives an empty string for a file it cannot open, so without this two failed runs
    // would compare as equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(withSeed("again.lbr", "5"), first);
    EXPECT_NE(withSeed("other.lbr", "6"), first);
}

struct JobsCase {
    const char* name;
    // Without --jobs and the output, which the test adds.
    std::vector<std::string> request;
    friend void PrintTo(const JobsCase& c, std::ostream* out) { *out << testing::PrintToString(c.request); }
};

// Requests whose first runs fail as well as ones the first run decides, so that a fault in the
// scheduling of runs on threads would show in the bytes.
const JobsCase JobsCases[] = {
    {"FirstRunsFail", {"--rows", "6", "--cols", "6", "--min-moves", "55", "--max-plain-run", "any", "--seed", "4"}},
    {"FirstRunDecides", {"--rows", "12", "--cols", "10", "--min-moves", "30", "--max-moves", "30", "--seed", "4"}},
};

using GenerateJobs = testing::TestWithParam<JobsCase>;

// The number of jobs may change how fast a labyrinth is found, but not which one is written.
TEST_P(GenerateJobs, AnyNumberOfJobsWritesTheSameBytes) {
    test::ScratchDir scratch;
    std::string first;
    for (const char* jobs : {"1", "4", "15"}) {
        std::vector<std::string> options = GetParam().request;
        options.insert(options.end(), {"--jobs", jobs});
        const std::string output = scratch.File(std::string("jobs-") + jobs + ".lbr");
        EXPECT_EQ(test::RunCli(scratch, Generate(output, options)).exitCode, 0) << jobs;
        const std::string bytes = test::ReadBytes(output);
        // The run with one job sets the bytes that the runs with 4 and 15 jobs must repeat.
        if (first.empty()) first = bytes;
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(bytes, first) << jobs << " jobs";
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, GenerateJobs, testing::ValuesIn(JobsCases), test::CaseName);

struct GenerateCase {
    const char* name;
    std::vector<std::string> options;
    // The least length the shortest escape may have. It repeats the --min-moves option, except in
    // AllWalls, which gives none and expects at least 1.
    int minMoves;
    friend void PrintTo(const GenerateCase& c, std::ostream* out) { *out << testing::PrintToString(c.options); }
};

const GenerateCase GenerateCases[] = {
    {"SmallSquare", {"--rows", "5", "--cols", "5", "--min-moves", "5"}, 5},
    {"SeededWithWalls", {"--rows", "12", "--cols", "6", "--seed", "3", "--min-moves", "40", "--walls", "30"}, 40},
    {"OneRow", {"--rows", "1", "--cols", "8", "--min-moves", "3"}, 3},
    {"AllWalls", {"--rows", "6", "--cols", "6", "--walls", "100"}, 1},
};

using GenerateChecked = testing::TestWithParam<GenerateCase>;

// Judges the file in two ways: by reading and solving it inside the test, and by running check on
// it. What generate printed must agree with the first.
TEST_P(GenerateChecked, TheFilePassesCheckWithItsShortestEscapeOfAtLeastTheLeastMoves) {
    const GenerateCase& generate = GetParam();
    test::ScratchDir scratch;
    const std::string output = scratch.File("generated.lbr");
    const test::CliRun run = test::RunCli(scratch, Generate(output, generate.options));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "") << "progress is shown on a terminal only";

    test::OpenedLabyrinth level(output);
    // These two are ASSERTs because the lines after them use the labyrinth read and the escape
    // found.
    ASSERT_TRUE(level.Read());
    const auto shortest = level.ShortestEscape();
    ASSERT_TRUE(shortest);
    EXPECT_GE(shortest->CountMoves(), generate.minMoves);
    // The rating is worked out afresh from the file, so the printed one must hold for what was
    // written.
    const PuzzleAnalysis analysis = AnalyseLabyrinth(level.Held().Play().StoredBoard(), level.Held().Play().Dims());
    // The printed line gives the length and the letters, as in "shortest escape: 6 moves
    // (UUURUU)", with "move" in the singular for a length of 1.
    EXPECT_EQ(run.out, "shortest escape: " + std::to_string(shortest->CountMoves()) +
                           (shortest->CountMoves() == 1 ? " move (" : " moves (") + shortest->Letters() + ")\n" +
                           "rating: " + RatingText(*analysis.rating) + "\n");

    const test::CliRun check = test::RunCli(scratch, {"check", output});
    // The leading line end makes the verdict a line of its own. Since the output must end right
    // after "escapes", a verdict with a count of doubts would fail, so the recorded solution must
    // raise none.
    EXPECT_TRUE(check.out.ends_with("\n" + output + ": verdict: playable, the recorded solution escapes\n"))
        << check.out;
    EXPECT_EQ(check.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Requests, GenerateChecked, testing::ValuesIn(GenerateCases), test::CaseName);

// Giving up is not a refusal: the settings are valid and the search runs, so the code is 1 and not
// 2. The message names a limit of 12 plain moves although no option sets it, which fixes the
// default as well.
TEST(GenerateCommand, AnImpossibleRequestGivesUpWithAMessageAndWritesNothing) {
    test::ScratchDir scratch;
    const std::string output = scratch.File("never.lbr");
    const test::CliRun run =
        test::RunCli(scratch, Generate(output, {"--rows", "2", "--cols", "2", "--min-moves", "50"}));
    EXPECT_EQ(run.errors,
              "No 2 by 2 labyrinth with a shortest escape of at least 50 moves, with at most 12 moves in a row "
              "without a decision, was found in 6 runs of 4000 steps; try other bounds, another share of walls or "
              "another seed\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(output));
}

// The message translates the options: nightmare becomes 8.5 to 10.0, and "lure,freeze" becomes "a
// lure and a freeze". With --max-plain-run any, the clause about moves without a decision is left
// out.
TEST(GenerateCommand, AGiveUpSaysTheRatingAndTheTechniquesAskedForInWords) {
    test::ScratchDir scratch;
    const std::string output = scratch.File("never.lbr");
    const test::CliRun run =
        test::RunCli(scratch, Generate(output, {"--rows", "3", "--cols", "2", "--difficulty", "nightmare",
                                                "--techniques", "lure,freeze", "--max-plain-run", "any"}));
    EXPECT_EQ(run.errors,
              "No 3 by 2 labyrinth rated 8.5 to 10.0, needing a lure and a freeze, was found in 6 runs of 32000 "
              "steps; try other bounds, another share of walls or another seed\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(output));
}

// The options reach the search: the file written uses the technique, as rate names it.
TEST(GenerateCommand, TheTechniqueAskedForIsOneRateNames) {
    test::ScratchDir scratch;
    const std::string output = scratch.File("wait.lbr");
    const test::CliRun run = test::RunCli(
        scratch, Generate(output, {"--rows", "6", "--cols", "6", "--technique", "wait", "--max-plain-run", "12"}));
    // Stops here with the tool's own message when no file was written, since rate would have
    // nothing to read.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const test::CliRun rate = test::RunCli(scratch, {"rate", output});
    // The line end in front makes the match begin at the start of a line.
    const std::size_t line = rate.out.find("\ntechniques: ");
    ASSERT_NE(line, std::string::npos) << rate.out;
    // Searches only the techniques line, so that the word elsewhere in the output does not count.
    // The end is looked for from line + 1, because `line` itself is the position of a line end.
    EXPECT_NE(rate.out.substr(line, rate.out.find('\n', line + 1) - line).find("wait "), std::string::npos) << rate.out;
}

struct RefusedSettings {
    const char* name;
    std::vector<std::string> options;
    const char* message;  // nullptr: any message
    friend void PrintTo(const RefusedSettings& c, std::ostream* out) { *out << testing::PrintToString(c.options); }
};

// Malformed values and values out of range have separate messages: "4.25-6" fails on its form,
// while "4-11" is well formed and fails on its upper end. Rows with nullptr require only that some
// error is printed.
const RefusedSettings RefusedSettingsCases[] = {
    {"NoRows", {"--rows", "0", "--cols", "5"}, "Rows and columns must be 1 to 30\n"},
    {"ColsBeyondThirty", {"--rows", "5", "--cols", "31"}, "Rows and columns must be 1 to 30\n"},
    {"OneByOne", {"--rows", "1", "--cols", "1"}, "A 1 by 1 interior has no room for two pieces\n"},
    {"NoLeastMoves",
     {"--rows", "5", "--cols", "5", "--min-moves", "0"},
     "The least number of moves must be at least 1\n"},
    {"GreatestBelowLeast",
     {"--rows", "5", "--cols", "5", "--min-moves", "9", "--max-moves", "8"},
     "The greatest number of moves must not be less than the least\n"},
    {"WallsBeyondAll",
     {"--rows", "5", "--cols", "5", "--walls", "101"},
     "The share of walls must be 0 to 100 percent\n"},
    {"RatingNotARange", {"--rows", "5", "--cols", "5", "--rating", "4"}, "Rating '4' is not LOW-HIGH, such as 4.5-6\n"},
    {"RatingWithTwoDecimals",
     {"--rows", "5", "--cols", "5", "--rating", "4.25-6"},
     "Rating '4.25-6' is not LOW-HIGH, such as 4.5-6\n"},
    {"RatingBeyondTen",
     {"--rows", "5", "--cols", "5", "--rating", "4-11"},
     "The rating must run from a low to a high end within 1.0 to 10.0\n"},
    {"RatingHighBelowLow",
     {"--rows", "5", "--cols", "5", "--rating", "6-4.5"},
     "The rating must run from a low to a high end within 1.0 to 10.0\n"},
    {"UnknownDifficulty",
     {"--rows", "5", "--cols", "5", "--difficulty", "tricky"},
     "Difficulty 'tricky' is none of easy, medium, hard, fiendish and nightmare\n"},
    {"UnknownStyle",
     {"--rows", "5", "--cols", "5", "--style", "cave"},
     "Style 'cave' is none of any, scatter, maze, rooms, pillars, hall, spiral\n"},
    {"UnknownTechnique",
     {"--rows", "5", "--cols", "5", "--technique", "feint"},
     "Technique 'feint' is none of freeze, wait, step-back, lure, race\n"},
    {"UnknownTechniqueInAMix",
     {"--rows", "5", "--cols", "5", "--techniques", "lure,feint"},
     "Technique 'feint' is none of freeze, wait, step-back, lure, race\n"},
    {"PlainRunNeitherCountNorAny",
     {"--rows", "5", "--cols", "5", "--max-plain-run", "many"},
     "Plain run 'many' is neither a count of moves nor any\n"},
    {"TechniqueAndTechniquesTogether",
     {"--rows", "5", "--cols", "5", "--technique", "lure", "--techniques", "wait"},
     nullptr},
    {"NegativePlainRun",
     {"--rows", "5", "--cols", "5", "--max-plain-run", "-1"},
     "The most moves in a row without a decision must be at least 0\n"},
    {"RatingAndDifficultyTogether", {"--rows", "5", "--cols", "5", "--rating", "2-3", "--difficulty", "easy"}, nullptr},
    {"RowsNotANumber", {"--rows", "five", "--cols", "5"}, nullptr},
    {"RowsMissing", {"--cols", "5"}, nullptr},
};

using GenerateRefusedSettings = testing::TestWithParam<RefusedSettings>;

// The output path is a writable one, so only the settings can be the cause of the refusal.
TEST_P(GenerateRefusedSettings, AreRefusedWithExitCodeTwo) {
    const RefusedSettings& settings = GetParam();
    test::ScratchDir scratch;
    const std::string output = scratch.File("refused.lbr");
    const test::CliRun run = test::RunCli(scratch, Generate(output, settings.options));
    if (settings.message) {
        EXPECT_EQ(run.errors, settings.message);
    } else {
        EXPECT_NE(run.errors, "");
    }
    EXPECT_EQ(run.exitCode, 2);
    // A refused request must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(output));
}

INSTANTIATE_TEST_SUITE_P(OutsideTheirRanges, GenerateRefusedSettings, testing::ValuesIn(RefusedSettingsCases),
                         test::CaseName);

struct RefusedSeed {
    const char* name;
    const char* seed;
    friend void PrintTo(const RefusedSeed& c, std::ostream* out) { *out << "'" << c.seed << "'"; }
};

// 18446744073709551616 is 2 to the power 64, one more than the largest seed. A parser such as
// strtoull would let several of the others through: it skips leading blanks, accepts a sign, turns
// "-1" into the largest value and stops quietly at the letter in "5a".
const RefusedSeed RefusedSeeds[] = {
    {"Negative", "-1"},
    {"JustBeyond64Bits", "18446744073709551616"},
    {"FarBeyond64Bits", "99999999999999999999999"},
    {"PlusSign", "+5"},
    {"LeadingBlank", " 5"},
    {"TrailingLetter", "5a"},
    {"Hexadecimal", "0x10"},
    {"Empty", ""},
};

using GenerateRefusedSeed = testing::TestWithParam<RefusedSeed>;

TEST_P(GenerateRefusedSeed, IsNoWholeNumberInRange) {
    const char* seed = GetParam().seed;
    test::ScratchDir scratch;
    const std::string output = scratch.File("seeded.lbr");
    const test::CliRun run = test::RunCli(scratch, Generate(output, {"--rows", "5", "--cols", "5", "--seed", seed}));
    // The seed is quoted just as it was given, blanks and signs included.
    EXPECT_EQ(run.errors, std::string("Seed '") + seed + "' is not a whole number from 0 to 18446744073709551615\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(output));
}

INSTANTIATE_TEST_SUITE_P(Seeds, GenerateRefusedSeed, testing::ValuesIn(RefusedSeeds), test::CaseName);

// The counterpart of JustBeyond64Bits: 2 to the power 64 minus 1 is still in range, so a seed held
// in a signed 64-bit number would not do.
TEST(GenerateCommand, TheLargestSeedIsTaken) {
    test::ScratchDir scratch;
    const std::string output = scratch.File("seeded.lbr");
    const test::CliRun largest =
        test::RunCli(scratch, Generate(output, {"--rows", "5", "--cols", "5", "--seed", "18446744073709551615"}));
    EXPECT_EQ(largest.exitCode, 0) << largest.errors;
}

struct UnwritableOutput {
    const char* name;
    std::function<std::string(const test::ScratchDir&)> make;  // returns the output to refuse
    // The reason that follows the path in the message.
    const char* why;
    // True where only the permission bits stand in the way. Root is not bound by them, so the test
    // is skipped for root.
    bool asRootWritable;
    friend void PrintTo(const UnwritableOutput& c, std::ostream* out) { *out << c.name; }
};

const UnwritableOutput UnwritableOutputs[] = {
    {"NoSuchFolder", [](const test::ScratchDir& scratch) { return scratch.File("no-such-folder/out.lbr"); },
     "the folder does not exist", false},
    {"AFolder",
     [](const test::ScratchDir& scratch) {
         std::filesystem::create_directory(scratch.File("folder.lbr"));
         return scratch.File("folder.lbr");
     },
     "a folder, not a file", false},
    {"InAReadOnlyFolder",
     [](const test::ScratchDir& scratch) {
         std::filesystem::create_directory(scratch.File("read-only"));
         // Read and execute let the folder be listed and entered, which Entries and the check for
         // an existing file need; without write permission no file can be created in it.
         std::filesystem::permissions(scratch.File("read-only"),
                                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         return scratch.File("read-only/out.lbr");
     },
     "permission denied", true},
};

class GenerateUnwritableOutput : public testing::TestWithParam<UnwritableOutput> {
protected:
    // This body runs before the member `scratch` is destroyed, so the folder is writable again by
    // the time ScratchDir removes the tree. Files cannot be deleted from a folder without write
    // permission. Only one case makes the folder, hence the test for it.
    ~GenerateUnwritableOutput() override {
        if (std::filesystem::exists(scratch.File("read-only")))
            std::filesystem::permissions(scratch.File("read-only"), std::filesystem::perms::owner_all);
    }

    // Lists what lies in the scratch folder at any depth, so that a temporary file in a subfolder
    // is found too. The paths are sorted because directory iteration has no fixed order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path())) {
            const std::string name = entry.path().filename().string();
            // The files with these two names are left out, so they cannot make the lists before
            // and after a run differ.
            if (name != "stdout.txt" && name != "stderr.txt") names.push_back(entry.path().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // A member rather than a local of the test, so that the destructor can reach the folder.
    test::ScratchDir scratch;
};

// A request that would search for seconds shows the refusal at once: the search is never started.
TEST_P(GenerateUnwritableOutput, IsRefusedBeforeTheSearch) {
    if (GetParam().asRootWritable && geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const std::string output = GetParam().make(scratch);
    // Taken after `make`, so that the folders it prepares are in both lists.
    const std::vector<std::string> before = Entries();
    const test::CliRun run =
        test::RunCli(scratch, Generate(output, {"--rows", "30", "--cols", "30", "--min-moves", "500", "--jobs", "1"}));
    EXPECT_EQ(run.errors, "Cannot create file " + output + ": " + GetParam().why + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Entries(), before) << "no file, not even a temporary one, is left behind";
}

INSTANTIATE_TEST_SUITE_P(Outputs, GenerateUnwritableOutput, testing::ValuesIn(UnwritableOutputs), test::CaseName);

// Standard error on the slave side of a pseudo-terminal, read from the master side until the tool ends.
std::string ErrorsOnATerminal(std::vector<std::string> arguments) {
    // O_NOCTTY keeps the new terminal from becoming the test process's controlling terminal. The
    // slave side can be opened only after grantpt and unlockpt have succeeded.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 goes to /dev/null, so what is read from the master is standard error alone.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, ptsname(master), O_RDWR | O_NOCTTY, 0);
    // The child would otherwise inherit the master and hold both ends of its own terminal.
    posix_spawn_file_actions_addclose(&actions, master);
    const pid_t child = test::SpawnCli(actions, std::move(arguments));
    std::string errors;
    // With 0 there is no child to read from or wait for.
    if (child != 0) {
        // Reading fails once the tool has ended and no one holds the slave side any more.
        char buffer[4096];
        // Reads to the end before waiting: a child that fills the terminal's buffer blocks until
        // someone reads, and waiting first could then last for ever.
        for (ssize_t got; (got = read(master, buffer, sizeof buffer)) > 0;)
            errors.append(buffer, static_cast<std::size_t>(got));
        // Collects the ended child so that it does not stay behind as a zombie; its exit code is
        // not used.
        waitpid(child, nullptr, 0);
    }
    close(master);
    return errors;
}

TEST(GenerateCommand, OnATerminalTheSearchShowsItsProgress) {
    test::ScratchDir scratch;
    const std::string errors = ErrorsOnATerminal(Generate(scratch.File("watched.lbr"), {"--rows", "6", "--cols", "6"}));
    // The carriage return at the front takes the cursor back to the start of the line, so each
    // report overwrites the one before.
    EXPECT_NE(errors.find("\rrun 1 of 6, step 50 of 4000, longest escape so far: "), std::string::npos) << errors;
    // A terminal by default turns the "\n" a program writes into "\r\n", which is why the master
    // side reads both characters.
    EXPECT_TRUE(errors.ends_with("\r\n")) << "the progress line is ended before the result";
}

}  // namespace
}  // namespace vg
