// The difficulty presets as rating bands, named on the command line and in the random labyrinth dialog.
#include "levels/Difficulty.h"

#include <algorithm>
#include <cctype>

namespace vg {

namespace {

bool SameWord(std::string_view a, std::string_view b) {
    // Both ends are passed, so the lengths must agree as well: "eas" does not match "Easy".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast is needed because tolower is undefined for a negative char, which a letter
        // outside ASCII can be.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The band's name when the range is exactly a band, which reads better and says the same.
std::string RatingOption(const RatingRange& range) {
    for (const DifficultyPreset& preset : DifficultyPresets) {
        // Both ends must match. A range narrower than a band, or one spanning two bands, is
        // written out with --rating instead.
        if (DifficultyBand(preset.difficulty) == range) {
            std::string name(preset.name);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
            // The lowered name still reads back, since DifficultyNamed ignores case.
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

std::string GenerateCommandLine(const GeneratorSettings& settings, std::string_view output) {
    std::string line = "vantor-cli generate --rows " + std::to_string(settings.interiorRows) + " --cols " +
                       std::to_string(settings.interiorCols) + " --min-moves " + std::to_string(settings.minMoves);
    // A setting that holds no value is left out of the line altogether, so the line names just
    // what was asked for.
    if (settings.maxMoves) line += " --max-moves " + std::to_string(*settings.maxMoves);
    if (settings.wallPercent) line += " --walls " + std::to_string(*settings.wallPercent);
    if (settings.rating) line += RatingOption(*settings.rating);
    if (settings.style != LayoutStyle::Any) line += " --style " + std::string(StyleName(settings.style));
    // The option's name is written before the first technique and a comma before each later one,
    // giving one "--techniques T,U"; an empty list writes nothing.
    for (std::size_t i = 0; i < settings.techniques.size(); ++i)
        line += (i == 0 ? " --techniques " : ",") + std::string(TechniqueName(settings.techniques[i]));
    // The default is left unsaid. A setting without a limit, where that differs from the default,
    // must be written as "any", or leaving it out would bring the default back.
    if (settings.maxPlainRun != DefaultMaxPlainRun) {
        line += " --max-plain-run " + (settings.maxPlainRun ? std::to_string(*settings.maxPlainRun) : "any");
    }
    // The seed is written even when the optional settings are left out, since the same settings
    // with another seed need not give the same labyrinth.
    line += " --seed " + std::to_string(settings.seed) + " -o ";
    line += output;
    return line;
}

}  // namespace vg
