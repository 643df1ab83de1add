// The random labyrinth's difficulty presets, which are the rating bands, and the vantor-cli command line
// that gives the same labyrinth.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/Rating.h"
#include "levels/LabyrinthGenerator.h"

namespace vg {

using Difficulty = RatingBand;

struct DifficultyPreset {
    Difficulty difficulty;
    std::string_view name;
};

// One preset a band, easiest first.
inline constexpr auto DifficultyPresets = [] {
    std::array<DifficultyPreset, RatingBands.size()> presets{};
    for (std::size_t i = 0; i < RatingBands.size(); ++i) presets[i] = {RatingBands[i].band, RatingBands[i].name};
    return presets;
}();

// The ratings of the preset's band, which the generator aims at.
constexpr RatingRange DifficultyBand(Difficulty difficulty) {
    return {BandInfo(difficulty).lowTenths, BandInfo(difficulty).highTenths};
}

// A preset by its name in any case ("easy", "Hard"); nullopt for any other word.
std::optional<Difficulty> DifficultyNamed(std::string_view name);

// "vantor-cli generate --rows R --cols C --min-moves A [--max-moves B] [--walls W] [--difficulty D | --rating
// L-H] [--style S] [--techniques T,U] [--max-plain-run N|any] --seed S -o FILE".
std::string GenerateCommandLine(const GeneratorSettings& settings, std::string_view output);

}  // namespace vg
