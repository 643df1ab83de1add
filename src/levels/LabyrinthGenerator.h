// Random labyrinths with long shortest escapes, found by a seeded simulated-annealing search.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"

namespace vg {

struct GeneratorSettings {
    int interiorRows = 5;
    int interiorCols = 5;
    std::uint64_t seed = 1;
    int minMoves = 1;
    std::optional<int> maxMoves;  // none: as long as the search can make it
    int wallPercent = 40;         // share of the slots between interior cells that hold a wall
};

// The search runs a fixed number of annealing runs of a fixed number of steps, so the same
// settings always give the same labyrinth, however fast the machine.
inline constexpr int GeneratorRunCount = 6;
inline constexpr int GeneratorStepCount = 4000;

struct GeneratorProgress {
    int run = 0;        // counted from 1
    int step = 0;       // within the run
    int bestMoves = 0;  // the longest acceptable shortest escape so far; 0 before the first
};
using GeneratorProgressReport = std::function<void(const GeneratorProgress&)>;

struct GeneratedLabyrinth {
    Dimensions dims;
    Lattice board{};
    MoveList solution;  // a shortest escape, as the solver finds it
};

// What is wrong with the settings, or nullopt when a search can start.
std::optional<std::string> RefuseSettings(const GeneratorSettings& settings);

// Precondition: RefuseSettings returned nullopt. Returns the best labyrinth of the first run that
// found one whose shortest escape lies within the settings' bounds; nullopt when no run did.
std::optional<GeneratedLabyrinth> GenerateLabyrinth(const GeneratorSettings& settings,
                                                    const GeneratorProgressReport& report);

}  // namespace vg
