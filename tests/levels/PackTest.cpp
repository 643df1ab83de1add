// Every labyrinth of the shipped pack: playable, its recorded solution a shortest escape, in order of difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelFixtures.h"

namespace vg {
namespace {

struct PackLevel {
    std::string name;
    Dimensions dims;
    int shortestEscape = 0;
};

std::vector<std::string> PackFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(VG_PACK_DIR)) {
        if (entry.path().extension() == ".lbr") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Checks one level and returns its figures; a level that fails is still returned, with escape 0.
PackLevel CheckPackLevel(const std::string& file) {
    SCOPED_TRACE(file);
    test::OpenedLabyrinth level(file);
    PackLevel figures{std::filesystem::path(file).filename().string(), level.Held().Play().Dims()};
    EXPECT_TRUE(level.Read());
    const auto shortest = level.ShortestEscape();
    if (!shortest) {
        ADD_FAILURE() << "not playable";
        return figures;
    }
    figures.shortestEscape = shortest->CountMoves();
    EXPECT_TRUE(level.Held().Record().HasSolution());
    EXPECT_EQ(level.Held().Record().SolutionLength(), level.Held().Record().Solution().CountMoves());
    EXPECT_EQ(level.Held().Record().Solution().CountMoves(), figures.shortestEscape);
    EXPECT_TRUE(level.RecordedSolutionEscapes());
    return figures;
}

TEST(Pack, EveryLevelIsPlayableAndRecordsAShortestEscapeInRisingOrder) {
    std::vector<PackLevel> levels;
    for (const std::string& file : PackFiles()) levels.push_back(CheckPackLevel(file));

    ASSERT_GE(levels.size(), 24u);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        EXPECT_LE(levels[i - 1].shortestEscape, levels[i].shortestEscape)
            << levels[i].name << " is easier than " << levels[i - 1].name << ", which sorts before it";
    }
    EXPECT_EQ(levels.front().dims, (Dimensions{7, 7}));
    EXPECT_EQ(levels.back().dims, (Dimensions{32, 32}));
    EXPECT_LE(levels.front().shortestEscape, 6);
    EXPECT_GE(levels.back().shortestEscape, 60);
}

}  // namespace
}  // namespace vg
