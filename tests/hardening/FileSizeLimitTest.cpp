// vantor-cli's writers under a file size limit (ulimit -f): the write fails as any other, with its reason,
// instead of SIGXFSZ ending the tool; the old file stays and no temporary is left. The game's Save is
// covered by the failing saves' full disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "GameFixture.h"
#include "Writers.h"

namespace vg {
namespace {

constexpr rlim_t FileRoom = 128;  // bytes: room for the tool's messages, not for a labyrinth file

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class ToolUnderAFileSizeLimit : public ::testing::TestWithParam<test::Writer> {};

TEST_P(ToolUnderAFileSizeLimit, FailsWithTheReasonAndKeepsTheOldFile) {
    test::ScratchDir scratch;
    const std::string source = scratch.Write("source.lbr", test::WorkedExample());
    const std::string target = scratch.Write("old.lbr", test::UnsolvedWorkedExample());
    test::WriteRun run{};
    {
        const test::FileSizeLimit limit(FileRoom);
        run = test::Write(scratch, GetParam(), source, target);
    }
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.message, "Cannot create file " + target + ": the file size limit was reached");
    EXPECT_EQ(test::ReadBytes(target), test::UnsolvedWorkedExample());
    EXPECT_EQ(Names(scratch.Path()), (std::vector<std::string>{"old.lbr", "source.lbr", "stderr.txt", "stdout.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Writers, ToolUnderAFileSizeLimit, ::testing::ValuesIn(test::ToolWriters),
                         [](const auto& info) { return test::WriterName(info.param); });

}  // namespace
}  // namespace vg
