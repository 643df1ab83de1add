// The shipped campaign: every labyrinth playable with a shortest escape recorded, in order of rising
// rating, each a puzzle of its own, and each the one its recorded request makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "LevelFixtures.h"
#include "analysis/PuzzleAnalysis.h"
#include "files/FileIO.h"
#include "levels/LabyrinthCheck.h"

namespace vg {
namespace {

constexpr std::size_t LeastLevels = 50;
constexpr std::size_t LeastSingleEscapes = 45;
constexpr std::uint64_t MostEscapes = 10;
// A level may rate this much below the hardest one before it: ratings are rounded to tenths, and a
// level that teaches a new idea may be a touch easier than the one it follows.
constexpr int RatingTolerance = 2;

// One line of data/make-pack.sh's table: "NAME ROWS COLS STYLE LOW-HIGH SEED".
struct Request {
    std::string name;
    int rows = 0;
    int cols = 0;
    std::string style;
    int lowTenths = 0;
    int highTenths = 0;
};

int Tenths(const std::string& rating) {
    const std::size_t point = rating.find('.');
    return std::stoi(rating.substr(0, point)) * 10 + (point == std::string::npos ? 0 : rating[point + 1] - '0');
}

std::vector<Request> Requests() {
    std::ifstream script(std::string(VG_PACK_SCRIPT));
    const std::regex line(
        R"re(^\s*"(\d\d-[a-z0-9-]+)\s+(\d+)\s+(\d+)\s+([a-z]+)\s+([0-9.]+)-([0-9.]+)\s+(\d+)"\s*$)re");
    std::vector<Request> requests;
    for (std::string text; std::getline(script, text);) {
        std::smatch match;
        if (!std::regex_match(text, match, line)) continue;
        requests.push_back(
            {match[1], std::stoi(match[2]), std::stoi(match[3]), match[4], Tenths(match[5]), Tenths(match[6])});
    }
    return requests;
}

std::vector<std::string> PackFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(VG_PACK_DIR)) {
        if (entry.path().extension() == ".lbr") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct PackLevel {
    std::string name;
    Dimensions dims;
    PuzzleAnalysis analysis;
};

// Checks one level as vantor-cli check does and returns its figures; a level that fails is still
// returned, without a rating.
PackLevel CheckPackLevel(const std::string& file) {
    SCOPED_TRACE(file);
    test::OpenedLabyrinth level(file);
    PackLevel figures{std::filesystem::path(file).stem().string(), level.Held().Play().Dims(), {}};
    EXPECT_TRUE(level.Read());
    const CheckReport report =
        CheckLabyrinth(level.Held().Play(), level.Held().Record(), ReadWholeFile(file).value_or(""));
    EXPECT_TRUE(report.Passed()) << report.findings.back();
    const auto shortest = level.ShortestEscape();
    if (!shortest) {
        ADD_FAILURE() << "not playable";
        return figures;
    }
    EXPECT_TRUE(level.Held().Record().HasSolution());
    EXPECT_EQ(level.Held().Record().SolutionLength(), level.Held().Record().Solution().CountMoves());
    EXPECT_EQ(level.Held().Record().Solution().CountMoves(), shortest->CountMoves());
    EXPECT_TRUE(level.RecordedSolutionEscapes());
    figures.analysis = AnalyseLabyrinth(level.Held().Play().StoredBoard(), figures.dims);
    return figures;
}

class Pack : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::string& file : PackFiles()) levels_.push_back(CheckPackLevel(file));
    }
    static std::vector<PackLevel> levels_;
};

std::vector<PackLevel> Pack::levels_;

TEST_F(Pack, EveryLevelIsPlayableAndRecordsAShortestEscapeFromFiveByFiveToThirtyByThirty) {
    ASSERT_GE(levels_.size(), LeastLevels);
    EXPECT_EQ(levels_.front().dims, (Dimensions{7, 7}));
    EXPECT_EQ(levels_.back().dims, (Dimensions{32, 32}));
    for (const PackLevel& level : levels_) EXPECT_TRUE(level.analysis.rating) << level.name;
    EXPECT_LE(levels_.front().analysis.figures.escape.value_or(0), 6);
    EXPECT_GE(levels_.back().analysis.figures.escape.value_or(0), 60);
}

TEST_F(Pack, TheRatingRisesFromLevelToLevel) {
    int hardest = 0;
    for (const PackLevel& level : levels_) {
        if (!level.analysis.rating) continue;
        EXPECT_GE(level.analysis.rating->tenths, hardest - RatingTolerance)
            << level.name << " is easier than a level before it";
        hardest = std::max(hardest, level.analysis.rating->tenths);
    }
    EXPECT_LE(levels_.front().analysis.rating->band, RatingBand::Easy);
    EXPECT_EQ(levels_.back().analysis.rating->band, RatingBand::Nightmare);
}

TEST_F(Pack, EachLevelHasOneEscapeOrVeryFewAndNoCellOutOfReach) {
    std::size_t single = 0;
    for (const PackLevel& level : levels_) {
        const PuzzleFigures& figures = level.analysis.figures;
        single += figures.escapes == 1 ? 1 : 0;
        EXPECT_LE(figures.escapes, MostEscapes) << level.name;
        EXPECT_EQ(figures.unreachable, 0) << level.name;
        EXPECT_GT(figures.lookahead, 0) << level.name << " has no trap to see";
    }
    EXPECT_GE(single, LeastSingleEscapes);
}

// The script records every level's request; the shipped file has the size asked for and a rating within
// the range asked for, and no two levels in a row come from one layout family.
TEST_F(Pack, EachLevelIsTheOneItsRecordedRequestMakesAndNoTwoInARowShareAFamily) {
    const std::vector<Request> requests = Requests();
    ASSERT_EQ(requests.size(), levels_.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Request& request = requests[i];
        const PackLevel& level = levels_[i];
        SCOPED_TRACE(request.name);
        EXPECT_EQ(level.name, request.name);
        EXPECT_EQ(level.dims, FromInterior(request.rows, request.cols));
        ASSERT_TRUE(level.analysis.rating);
        EXPECT_GE(level.analysis.rating->tenths, request.lowTenths);
        EXPECT_LE(level.analysis.rating->tenths, request.highTenths);
        if (i > 0) {
            EXPECT_NE(request.style, requests[i - 1].style);
        }
    }
}

}  // namespace
}  // namespace vg
