#include "levels/Difficulty.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vg {

namespace {

// Bounds in moves per row and column; the old pack's labyrinths ran from 0.5 to 1.2.
constexpr std::array<double, DifficultyPresets.size() + 1> Bounds{0.3, 0.6, 0.9, 1.2, 1.5, 1.8};

int BoundFor(std::size_t index, int span) { return static_cast<int>(std::lround(Bounds[index] * span)); }

bool SameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The band's name when the range is exactly a band, which reads better and says the same.
std::string RatingOption(const RatingRange& range) {
    for (const DifficultyPreset& preset : DifficultyPresets) {
        if (DifficultyBand(preset.difficulty) == range) {
            std::string name(preset.name);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
            return " --difficulty " + name;
        }
    }
    return " --rating " + TenthsText(range.lowTenths) + "-" + TenthsText(range.highTenths);
}

}  // namespace

std::optional<Difficulty> DifficultyNamed(std::string_view name) {
    for (const DifficultyPreset& preset : DifficultyPresets) {
        if (SameWord(preset.name, name)) return preset.difficulty;
    }
    return std::nullopt;
}

MoveRange PresetRange(Difficulty difficulty, int interiorRows, int interiorCols) {
    const int span = interiorRows + interiorCols;
    const auto index = static_cast<std::size_t>(difficulty);
    const int low = index == 0 ? std::max(1, BoundFor(0, span)) : BoundFor(index, span) + 1;
    return {low, std::max(low, BoundFor(index + 1, span))};
}

std::string GenerateCommandLine(const GeneratorSettings& settings, std::string_view output) {
    std::string line = "vantor-cli generate --rows " + std::to_string(settings.interiorRows) + " --cols " +
                       std::to_string(settings.interiorCols) + " --min-moves " + std::to_string(settings.minMoves);
    if (settings.maxMoves) line += " --max-moves " + std::to_string(*settings.maxMoves);
    if (settings.wallPercent) line += " --walls " + std::to_string(*settings.wallPercent);
    if (settings.rating) line += RatingOption(*settings.rating);
    if (settings.style != LayoutStyle::Any) line += " --style " + std::string(StyleName(settings.style));
    line += " --seed " + std::to_string(settings.seed) + " -o ";
    line += output;
    return line;
}

}  // namespace vg
