#include "levels/Difficulty.h"

#include <algorithm>
#include <cmath>

namespace vg {

namespace {

// Bounds in moves per row and column; the pack's labyrinths run from 0.5 to 1.2.
constexpr std::array<double, 5> Bounds{0.3, 0.6, 0.9, 1.2, 1.5};

int BoundFor(std::size_t index, int span) { return static_cast<int>(std::lround(Bounds[index] * span)); }

}  // namespace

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
    line += " --walls " + std::to_string(settings.wallPercent) + " --seed " + std::to_string(settings.seed) + " -o ";
    line += output;
    return line;
}

}  // namespace vg
