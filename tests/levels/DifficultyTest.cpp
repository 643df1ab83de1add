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

// Checks that the command line made from generator settings leads to the same labyrinth as the
// settings themselves. The first two tests compare the line's text, then split it into words, run
// it, and compare the bytes written with a labyrinth generated inside the test. The last test ties
// presets, rating bands and names together.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The command line run as it stands writes the labyrinth the settings give.
void ExpectTheLineGivesTheLabyrinth(const test::ScratchDir& scratch, const GeneratorSettings& settings,
                                    const std::string& line) {
    // Words splits at blanks and knows no quoting, so the output path must not contain a blank.
    std::vector<std::string> arguments = Words(line);
    arguments.erase(arguments.begin());  // the tool's own name
    ASSERT_EQ(test::RunCli(scratch, arguments).exitCode, 0);
    const auto found = GenerateLabyrinth(settings, {});
    ASSERT_TRUE(found);
    // The line ends in "-o" and the path, so the last word is the file just written.
    EXPECT_EQ(test::ReadBytes(arguments.back()), FormatLabyrinth(found->board, found->dims, &found->solution));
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

    // The text alone does not show that the tool reads the options back to the same settings;
    // running the line does.
    ExpectTheLineGivesTheLabyrinth(scratch, settings, line);
}

// A band is named as the preset it is, any other range given by its ends, and a family by its name.
TEST(Difficulty, TheCommandLineNamesTheRatingAimedAtAndTheFamily) {
    test::ScratchDir scratch;
    GeneratorSettings settings;
    settings.interiorRows = 6;
    settings.interiorCols = 7;
    settings.seed = 8;
    settings.rating = DifficultyBand(Difficulty::Medium);
    settings.style = LayoutStyle::Rooms;
    const std::string output = scratch.File("band.lbr");
    const std::string line = GenerateCommandLine(settings, output);
    EXPECT_EQ(
        line,
        "vantor-cli generate --rows 6 --cols 7 --min-moves 1 --difficulty medium --style rooms --seed 8 -o " + output);
    ExpectTheLineGivesTheLabyrinth(scratch, settings, line);

    // The ends are held in tenths: 25 and 40 are written as 2.5-4.0. LayoutStyle::Any adds no
    // --style option.
    settings.rating = RatingRange{25, 40};
    settings.style = LayoutStyle::Any;
    EXPECT_EQ(GenerateCommandLine(settings, output),
              "vantor-cli generate --rows 6 --cols 7 --min-moves 1 --rating 2.5-4.0 --seed 8 -o " + output);
    ExpectTheLineGivesTheLabyrinth(scratch, settings, GenerateCommandLine(settings, output));
}

TEST(Difficulty, EachPresetIsTheBandOfItsNameAndIsFoundByIt) {
    // The loop uses one index for both tables, so they must be equally long and in the same order.
    ASSERT_EQ(DifficultyPresets.size(), RatingBands.size());
    for (std::size_t i = 0; i < DifficultyPresets.size(); ++i) {
        const DifficultyPreset& preset = DifficultyPresets[i];
        EXPECT_EQ(preset.name, RatingBands[i].name);
        EXPECT_EQ(DifficultyBand(preset.difficulty),
                  (RatingRange{RatingBands[i].lowTenths, RatingBands[i].highTenths}));
        EXPECT_EQ(DifficultyNamed(preset.name), preset.difficulty);
    }
    EXPECT_EQ(DifficultyNamed("fiendish"), Difficulty::Fiendish);
    // Names are found whatever their case, and an unknown name gives no value rather than a
    // default.
    EXPECT_EQ(DifficultyNamed("NIGHTMARE"), Difficulty::Nightmare);
    EXPECT_EQ(DifficultyNamed("tricky"), std::nullopt);
}

}  // namespace
}  // namespace vg
