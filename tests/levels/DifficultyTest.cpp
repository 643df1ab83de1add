// The random labyrinth's difficulty presets, and the command line that gives the same labyrinth.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "files/LabyrinthText.h"
#include "levels/Difficulty.h"

namespace vg {
namespace {

TEST(Difficulty, PresetsFollowOneAnotherAndGrowWithTheSize) {
    const std::pair<int, int> sizes[] = {{5, 5}, {5, 12}, {10, 10}, {17, 23}, {30, 30}};
    for (const auto& [rows, cols] : sizes) {
        SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols));
        int previousMax = 0;
        for (const DifficultyPreset& preset : DifficultyPresets) {
            const MoveRange range = PresetRange(preset.difficulty, rows, cols);
            EXPECT_GE(range.minMoves, 1);
            EXPECT_LE(range.minMoves, range.maxMoves) << preset.name;
            if (previousMax > 0) {
                EXPECT_EQ(range.minMoves, previousMax + 1) << preset.name;
            }
            previousMax = range.maxMoves;
        }
    }
    EXPECT_EQ(PresetRange(Difficulty::Easy, 5, 5), (MoveRange{3, 6}));
    EXPECT_EQ(PresetRange(Difficulty::Fiendish, 5, 5), (MoveRange{13, 15}));
    // The pack's largest labyrinth is Hard.
    EXPECT_EQ(PresetRange(Difficulty::Hard, 30, 30), (MoveRange{55, 72}));
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST(Difficulty, TheCommandLineGivesTheLabyrinthTheSettingsGive) {
    test::ScratchDir scratch;
    GeneratorSettings settings;
    settings.interiorRows = 7;
    settings.interiorCols = 9;
    settings.seed = 12345;
    settings.minMoves = 9;
    settings.maxMoves = 14;
    settings.wallPercent = 35;
    const std::string output = scratch.File("shared.lbr");
    const std::string line = GenerateCommandLine(settings, output);
    EXPECT_EQ(line, "vantor-cli generate --rows 7 --cols 9 --min-moves 9 --max-moves 14 --walls 35 --seed 12345 -o " +
                        output);

    std::vector<std::string> arguments = Words(line);
    arguments.erase(arguments.begin());  // the tool's own name
    ASSERT_EQ(test::RunCli(scratch, arguments).exitCode, 0);
    const auto found = GenerateLabyrinth(settings, {});
    ASSERT_TRUE(found);
    EXPECT_EQ(test::ReadBytes(output), FormatLabyrinth(found->board, found->dims, &found->solution));
}

}  // namespace
}  // namespace vg
