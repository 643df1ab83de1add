// The random labyrinth's difficulty presets, and the vantor-cli command line that gives the same labyrinth.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "levels/LabyrinthGenerator.h"

namespace vg {

enum class Difficulty { Easy, Medium, Hard, Fiendish };

struct DifficultyPreset {
    Difficulty difficulty;
    std::string_view name;
};

inline constexpr std::array<DifficultyPreset, 4> DifficultyPresets{{
    {Difficulty::Easy, "Easy"},
    {Difficulty::Medium, "Medium"},
    {Difficulty::Hard, "Hard"},
    {Difficulty::Fiendish, "Fiendish"},
}};

struct MoveRange {
    int minMoves;
    int maxMoves;
    friend bool operator==(const MoveRange&, const MoveRange&) = default;
};

// The shortest escape's bounds, scaled to rows + columns; the presets' ranges follow one another without
// a gap or an overlap, and Hard reaches the pack's longest labyrinths.
MoveRange PresetRange(Difficulty difficulty, int interiorRows, int interiorCols);

// "vantor-cli generate --rows R --cols C --min-moves A [--max-moves B] --walls W --seed S -o FILE".
std::string GenerateCommandLine(const GeneratorSettings& settings, std::string_view output);

}  // namespace vg
