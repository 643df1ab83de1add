// Random labyrinths that make good puzzles of a chosen difficulty, found by a seeded simulated-annealing search.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/PuzzleAnalysis.h"
#include "analysis/Technique.h"
#include "levels/LayoutStyle.h"
#include "levels/StopToken.h"
#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"
#include "texts/Message.h"

namespace vg {

// Ratings from low to high, both included, in tenths.
struct RatingRange {
    int lowTenths = LowestRatingTenths;
    int highTenths = HighestRatingTenths;
    friend bool operator==(const RatingRange&, const RatingRange&) = default;
};

inline constexpr int DefaultMaxPlainRun = 12;

struct GeneratorSettings {
    int interiorRows = 5;
    int interiorCols = 5;
    std::uint64_t seed = 1;
    int minMoves = 1;
    std::optional<int> maxMoves;        // none: as long as the search makes it
    std::optional<int> wallPercent;     // share of the slots between interior cells that hold a wall;
                                        // none: the layout family's own (40 for scattered walls)
    std::optional<RatingRange> rating;  // none: as hard as the search can make it
    LayoutStyle style = LayoutStyle::Any;
    std::vector<Technique> techniques;  // techniques the shortest escape must each use; none: any
    // The most moves of it in a row without a decision; none: any. Longer runs are walks, not puzzles.
    std::optional<int> maxPlainRun = DefaultMaxPlainRun;
};

// The search runs up to a fixed number of annealing runs of a fixed number of steps, one after another,
// each from a seed of its own, and takes the first run that found a labyrinth within the bounds. The
// threads share the steps of the run at hand, taken as one thread would take them: the same settings
// always give the same labyrinth, however fast the machine and however many threads.
inline constexpr int GeneratorRunCount = 6;
inline constexpr int GeneratorStepCount = 4000;

// The steps of each run of a search: GeneratorStepCount, or more for a board of at most 9 by 9 aimed at a hard
// band, and for one of at most 20 by 20 so aimed under a plain-run bound.
int GeneratorRunSteps(const GeneratorSettings& settings);

struct GeneratorProgress {
    int run = 0;         // counted from 1
    int step = 0;        // within the run, counted as if it had GeneratorStepCount steps
    int bestMoves = 0;   // the run's longest acceptable shortest escape so far; 0 before the first
    int bestTenths = 0;  // the rating of the run's best labyrinth so far, in tenths; 0 before the first
    // The escape and rating of the labyrinth with an escape nearest the bounds that the run has met, within them
    // or not: what a search that fails came closest to. 0 before the first.
    int closestMoves = 0;
    int closestTenths = 0;
    // That labyrinth itself, for a window to show while the search goes on; null before the first.
    std::shared_ptr<const Lattice> closestBoard;
};

// How far an escape of `moves` moves rated `tenths` lies outside the settings' bounds: the moves beyond the move
// bounds and the tenths beyond the rating band, added up; 0 within them.
int DistanceFromBounds(const GeneratorSettings& settings, int moves, int tenths);
// Called on the thread that called GenerateLabyrinth, never on a helper: a report may touch the caller's
// state without a lock of its own, yet it holds up the search while it lasts, so a window should only
// pass the figures on to its own thread.
using GeneratorProgressReport = std::function<void(const GeneratorProgress&)>;

// How a search runs; none of it changes the labyrinth found.
struct GeneratorControl {
    int threadCount = 1;  // worker threads, the caller's own among them
    GeneratorProgressReport report{};
    StopToken stop{};  // a stop request ends the search within a batch of steps, without a labyrinth
};

struct GeneratedLabyrinth {
    Dimensions dims;
    Lattice board{};
    MoveList solution;  // a shortest escape, as the solver finds it
    PuzzleAnalysis analysis;
    LayoutStyle style = LayoutStyle::Scatter;  // the family its run started from
};

// What is wrong with the settings, or nullopt when a search can start.
std::optional<Message> RefuseSettings(const GeneratorSettings& settings);

// Precondition: RefuseSettings returned nullopt. Returns the best labyrinth of the first run that
// found one whose shortest escape lies within the settings' bounds; nullopt when no run did or the
// search was stopped.
std::optional<GeneratedLabyrinth> GenerateLabyrinth(const GeneratorSettings& settings,
                                                    const GeneratorControl& control = {});

}  // namespace vg
