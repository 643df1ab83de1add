// The exact bytes of a few requests, kept from the first build that wrote them: a compiler that draws
// the generator's random numbers in another order, or rounds its scores otherwise, fails here.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "GameFixture.h"

namespace vg {
namespace {

struct GoldenRequest {
    const char* name;
    const char* file;  // the kept file, in data/golden
    std::vector<std::string> options;
    friend void PrintTo(const GoldenRequest& c, std::ostream* out) { *out << c.name; }
};

// A band, a rating range, the hardest in a family, bounds on the moves alone and a share of walls.
const GoldenRequest GoldenRequests[] = {
    {"EasyBand", "easy-5x5.lbr", {"--rows", "5", "--cols", "5", "--difficulty", "easy", "--seed", "3"}},
    {"RatingRange",
     "rooms-6x7.lbr",
     {"--rows", "6", "--cols", "7", "--style", "rooms", "--rating", "3-4", "--seed", "2"}},
    {"HardestMaze", "maze-8x6.lbr", {"--rows", "8", "--cols", "6", "--style", "maze", "--seed", "5"}},
    {"MovesAlone", "moves-9x7.lbr", {"--rows", "9", "--cols", "7", "--min-moves", "20", "--seed", "5"}},
    {"ShareOfWalls",
     "pillars-7x7.lbr",
     {"--rows", "7", "--cols", "7", "--style", "pillars", "--walls", "30", "--seed", "9"}},
};

using GoldenBytes = testing::TestWithParam<GoldenRequest>;

TEST_P(GoldenBytes, TheRequestWritesTheKeptFile) {
    const GoldenRequest& request = GetParam();
    test::ScratchDir scratch;
    const std::string output = scratch.File("generated.lbr");
    std::vector<std::string> arguments{"generate"};
    arguments.insert(arguments.end(), request.options.begin(), request.options.end());
    arguments.insert(arguments.end(), {"--jobs", "2", "-o", output});
    ASSERT_EQ(test::RunCli(scratch, arguments).exitCode, 0);
    EXPECT_EQ(test::ReadBytes(output), test::ReadBytes(std::string(VG_LEVELS_DATA) + "/golden/" + request.file));
}

INSTANTIATE_TEST_SUITE_P(Requests, GoldenBytes, testing::ValuesIn(GoldenRequests), test::CaseName);

}  // namespace
}  // namespace vg
