// vantor-cli solve --record, run as a process: the shortest escape written into the file as Save writes it,
// unless the file holds a solution at least as short.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "CliRunner.h"
#include "GameFixture.h"
#include "Lines.h"
#include "WorkedExample.h"

namespace vg {
namespace {

// The worked example, whose shortest escape is UUURUU, with another tail after its lattice.
std::vector<std::string> WorkedExampleEndingWith(const std::vector<std::string>& tail) {
    std::vector<std::string> lines = test::WorkedExampleLines();
    // Three header lines and eleven lattice lines stay; the example's own solution part is cut
    // off.
    lines.resize(14);
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

// Must stay above RecordCases, whose entries copy it during static initialisation, which runs in
// order of definition within a file.
const std::string Recorded = test::JoinLines(test::WorkedExampleLines());
// The same for every case, since the cases share one lattice and differ only after it; the verdict
// line follows these four.
constexpr const char* Figures = "nodes: 10\ndepth: 7\nmoves: 6\npath: UUURUU\n";

struct RecordCase {
    const char* name;
    std::string before;
    // For a kept solution this equals the text before, lone line feeds included, so even a rewrite
    // of the same solution in the game's form would show. The kept UUU cannot reach the exit, as
    // the shortest escape takes 6 moves: the stated length decides.
    std::string after;
    const char* verdict;
    friend void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }
};

// Line feeds alone and letters that are no move show that a written file is the game's own form.
const RecordCase RecordCases[] = {
    {"NoSolutionYetIsWritten", test::JoinLines(WorkedExampleEndingWith({"nosol"}), "\n"), Recorded,
     "recorded: written, 6 moves\n"},
    {"ALongerSolutionIsReplaced", test::JoinLines(WorkedExampleEndingWith({"sol", "8", "UUURUXUPP"}), "\n"), Recorded,
     "recorded: written, 6 moves\n"},
    {"AnEquallyLongSolutionIsKept", test::JoinLines(WorkedExampleEndingWith({"sol", "6", "UUUURR"}), "\n"),
     test::JoinLines(WorkedExampleEndingWith({"sol", "6", "UUUURR"}), "\n"),
     "recorded: kept, the file's solution takes 6 moves\n"},
    {"AShorterStatedSolutionIsKept", test::JoinLines(WorkedExampleEndingWith({"sol", "3", "UUU"})),
     test::JoinLines(WorkedExampleEndingWith({"sol", "3", "UUU"})),
     "recorded: kept, the file's solution takes 3 moves\n"},
};

using SolveRecordCases = ::testing::TestWithParam<RecordCase>;

TEST_P(SolveRecordCases, WritesTheShortestEscapeUnlessTheFileHoldsOneAtLeastAsShort) {
    const RecordCase& c = GetParam();
    test::ScratchDir scratch;
    const std::string file = scratch.Write("level.lbr", c.before);
    const test::CliRun run = test::RunCli(scratch, {"solve", "--record", file});
    EXPECT_EQ(run.out, std::string(Figures) + c.verdict);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(test::ReadBytes(file), c.after);
    // Written through a temporary beside it, which is gone: the file and the runner's two captures.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveRecordCases, ::testing::ValuesIn(RecordCases), test::CaseName);

TEST(SolveRecord, WithoutAnEscapeOrAReadableFileTheFileIsLeftAsItWas) {
    test::ScratchDir scratch;
    const std::string boxedIn = test::ReadBytes(std::string(VG_TEST_DATA) + "/solver/boxed-in-hero.lbr");
    // Without this stop, an empty fixture would leave the comparison after the run with nothing to
    // protect.
    ASSERT_FALSE(boxedIn.empty());
    const std::string file = scratch.Write("boxed-in.lbr", boxedIn);
    const test::CliRun none = test::RunCli(scratch, {"solve", "--record", file});
    // Only the end is compared, which leaves the node and depth figures for this labyrinth open.
    EXPECT_TRUE(none.out.ends_with("moves: none\npath: \nrecorded: nothing, there is no escape\n")) << none.out;
    // Code 1 tells a finished search without an escape from the failures below, which give 2.
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(test::ReadBytes(file), boxedIn);

    const std::string badText = test::JoinLines({"Ver 1.0", "5", "5a"});
    const std::string bad = scratch.Write("bad.lbr", badText);
    const std::string missing = scratch.File("no-such.lbr");
    const struct {
        std::string file;
        std::string errors;
    } unreadable[] = {
        {bad, bad + ": line 3: '5a' is not a valid integer value\n"},
        {missing, "Cannot open file " + missing + ": no such file\n"},
    };
    // Both files fail while being read, so no figures are printed, unlike a failed write, which
    // comes after them.
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.file);
        const test::CliRun run = test::RunCli(scratch, {"solve", "--record", c.file});
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_EQ(run.exitCode, 2);
    }
    EXPECT_EQ(test::ReadBytes(bad), badText);
    // A failed recording must not leave a new file under the missing name.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(SolveRecord, AFileThatCannotBeReplacedIsReportedWithCodeTwo) {
    // Permission bits do not hold root back, so the write would succeed and the expected error
    // never appear.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    test::ScratchDir scratch;
    const std::string folder = scratch.File("read-only");
    std::filesystem::create_directory(folder);
    const std::string file = folder + "/level.lbr";
    const std::string before = test::JoinLines(WorkedExampleEndingWith({"nosol"}));
    // The file has to be in place before the folder loses its write permission.
    scratch.Write("read-only/level.lbr", before);
    // Read and execute still let the command find and read the file, but no entry can be created
    // in the folder, so the temporary beside it fails.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const test::CliRun run = test::RunCli(scratch, {"solve", "--record", file});
    // Given back straight after the run and before the checks, so that the folder's contents can
    // be deleted again.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // The figures are out before the write is tried, and no verdict line follows them.
    EXPECT_EQ(run.out, Figures);
    // The message names the file the player gave, not the temporary.
    EXPECT_EQ(run.errors, "Cannot create file " + file + ": permission denied\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(test::ReadBytes(file), before);
}

}  // namespace
}  // namespace vg
