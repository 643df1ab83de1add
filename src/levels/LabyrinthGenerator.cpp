// Simulated annealing over layouts, scored by the solver's shortest escape.
#include "levels/LabyrinthGenerator.h"

#include <limits>
#include <mutex>
#include <utility>

#include "analysis/MazeDistance.h"
#include "analysis/Passes.h"
#include "levels/LevelLayout.h"
#include "levels/LowestSuccessfulRun.h"
#include "levels/SeededRandom.h"
#include "solver/Solver.h"

namespace vg {

namespace {

constexpr int UnescapableScore = std::numeric_limits<int>::min() / 2;
// A pass is the easy way out of a tight spot, so an escape that needs one counts a move less.
constexpr int PassPenalty = 1;
constexpr double StartTemperature = 3.0;
constexpr double EndTemperature = 0.05;
constexpr int ReportEvery = 50;

struct Evaluation {
    int score = UnescapableScore;
    bool withinBounds = false;
    int moves = 0;
    MoveList path;
};

struct Candidate {
    LevelLayout layout;
    Evaluation evaluation;
};

// The escape's length counts first, within the bounds. The detour the monster forces on top of what
// the walls demand counts as well: it makes labyrinths whose obvious way out is a trap.
Evaluation Evaluate(const LevelLayout& layout, const GeneratorSettings& settings, SolverWorkspace& solver) {
    const Lattice board = layout.Board();
    Evaluation evaluation;
    // Walls that part the hero from the exit leave no escape, which the walk finds far quicker.
    const std::optional<int> walk = MazeDistance(board, layout.Dims(), layout.Hero(), layout.Exit());
    if (!walk) return evaluation;
    SolverOutcome outcome = solver.Solve(board, layout.Dims(), SearchExtent::FirstEscape);
    if (!outcome.escaped) return evaluation;
    const int moves = outcome.path.CountMoves();
    const int detour = moves - *walk;
    const bool tooLong = settings.maxMoves && moves > *settings.maxMoves;
    // Beyond the upper bound every further move counts against the layout.
    const int aimedMoves = tooLong ? 2 * *settings.maxMoves - moves : moves;
    evaluation.score = aimedMoves + detour - PassPenalty * CountPasses(outcome.path);
    evaluation.withinBounds = moves >= settings.minMoves && !tooLong;
    evaluation.moves = moves;
    evaluation.path = std::move(outcome.path);
    return evaluation;
}

// Cools linearly from the start to the end temperature over one run.
double Temperature(int step) {
    const double progress = static_cast<double>(step) / GeneratorStepCount;
    return StartTemperature + (EndTemperature - StartTemperature) * progress;
}

// Worse layouts are taken with a chance that falls with the loss and the cooling. The chance is
// a rational stand-in for exp(-loss / temperature): plain arithmetic rounds alike everywhere,
// library exponentials need not, and one differing decision would change the labyrinth.
bool Accept(int gain, double temperature, SeededRandom& random) {
    if (gain >= 0) return true;
    const double x = -gain / temperature;
    return random.Unit() < 1.0 / (1.0 + x + x * x / 2.0);
}

// The best score a labyrinth can have: an escape of the longest allowed length without a pass,
// from a hero who stands next to the exit.
bool IsBestPossible(const Evaluation& evaluation, const GeneratorSettings& settings) {
    return settings.maxMoves && evaluation.score == 2 * *settings.maxMoves - 1;
}

bool Improves(const Evaluation& evaluation, const std::optional<Candidate>& best) {
    return evaluation.withinBounds && (!best || evaluation.score > best->evaluation.score);
}

// The first run draws from the settings' seed itself; the others from seeds mixed from it and their
// number (SplitMix64's finaliser), so that neighbouring seeds and runs share no draws.
std::uint64_t RunSeed(std::uint64_t seed, int run) {
    if (run == 1) return seed;
    std::uint64_t mixed = seed + static_cast<std::uint64_t>(run) * 0x9e3779b97f4a7c15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
    return mixed ^ (mixed >> 31);
}

// Passes reports on one at a time, whichever thread makes them.
class SerialReport {
public:
    explicit SerialReport(const GeneratorProgressReport& report) : report_(report) {}

    void operator()(const GeneratorProgress& progress) {
        if (!report_) return;
        const std::lock_guard lock(mutex_);
        report_(progress);
    }

private:
    const GeneratorProgressReport& report_;
    std::mutex mutex_;
};

// Keeps the candidate when it is the best so far; the first one kept makes the run sure to succeed.
void KeepIfBetter(const Candidate& candidate, std::optional<Candidate>& best, const RunStanding& standing) {
    if (!Improves(candidate.evaluation, best)) return;
    if (!best) standing.SureToSucceed();
    best = candidate;
}

// One annealing run: its best labyrinth within the bounds, or nullopt when it found none or was abandoned.
std::optional<Candidate> AnnealingRun(const GeneratorSettings& settings, int run, SolverWorkspace& solver,
                                      const RunStanding& standing, SerialReport& report) {
    const Dimensions dims = FromInterior(settings.interiorRows, settings.interiorCols);
    const int wallCount = (LevelLayout::InnerSlotCount(dims) * settings.wallPercent + 50) / 100;
    SeededRandom random(RunSeed(settings.seed, run));
    std::optional<Candidate> best;

    Candidate current{LevelLayout(dims, wallCount, random), {}};
    current.evaluation = Evaluate(current.layout, settings, solver);
    KeepIfBetter(current, best, standing);
    for (int step = 1; step <= GeneratorStepCount; ++step) {
        if (standing.Abandoned()) return std::nullopt;
        if (best && IsBestPossible(best->evaluation, settings)) break;
        Candidate next{current.layout, {}};
        next.layout.Mutate(random);
        next.evaluation = Evaluate(next.layout, settings, solver);
        KeepIfBetter(next, best, standing);
        if (Accept(next.evaluation.score - current.evaluation.score, Temperature(step), random)) {
            current = std::move(next);
        }
        if (step % ReportEvery == 0) report({run, step, best ? best->evaluation.moves : 0});
    }
    return best;
}

}  // namespace

std::optional<std::string> RefuseSettings(const GeneratorSettings& settings) {
    const auto fits = [](int size) { return size >= 1 && size <= MaxInteriorSize; };
    if (!fits(settings.interiorRows) || !fits(settings.interiorCols)) {
        return "Rows and columns must be 1 to " + std::to_string(MaxInteriorSize);
    }
    if (settings.interiorRows * settings.interiorCols < 2) return "A 1 by 1 interior has no room for two pieces";
    if (settings.minMoves < 1) return "The least number of moves must be at least 1";
    if (settings.maxMoves && *settings.maxMoves < settings.minMoves) {
        return "The greatest number of moves must not be less than the least";
    }
    if (settings.wallPercent < 0 || settings.wallPercent > 100) return "The share of walls must be 0 to 100 percent";
    return std::nullopt;
}

std::optional<GeneratedLabyrinth> GenerateLabyrinth(const GeneratorSettings& settings,
                                                    const GeneratorControl& control) {
    SerialReport report(control.report);
    const auto run = [&settings, &report](SolverWorkspace& solver, int number, const RunStanding& standing) {
        return AnnealingRun(settings, number, solver, standing, report);
    };
    auto best =
        LowestSuccessfulRun<SolverWorkspace, Candidate>(GeneratorRunCount, control.threadCount, control.stop, run);
    if (!best) return std::nullopt;
    return GeneratedLabyrinth{best->layout.Dims(), best->layout.Board(), std::move(best->evaluation.path)};
}

}  // namespace vg
