// Simulated annealing over layouts, scored by the puzzle analysis of each one: see docs/RATING.md for
// what the score weighs and why.
#include "levels/LabyrinthGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

#include "analysis/MazeDistance.h"
#include "analysis/RoughLog2.h"
#include "levels/LevelLayout.h"
#include "levels/SeededRandom.h"
#include "levels/StyleWalls.h"
#include "levels/WorkerCrew.h"
#include "solver/Solver.h"

namespace vg {

namespace {

constexpr double UnescapableScore = -1e9;
constexpr double StartTemperature = 3.0;
constexpr double EndTemperature = 0.05;
constexpr int ReportEvery = 50;
constexpr int LowestAimTenths = 15;
// Above this many interior cells a step's analysis is dear: the threads share a run's steps, and a run
// aimed at a rating ends once its best labyrinth has stood StaleSteps steps, by when the search has cooled
// too far to climb out of its valley. Below it a step takes microseconds, less than handing it to another
// thread, and a run goes all its steps.
constexpr int DearStepsFloor = 100;
constexpr int StaleSteps = 600;
// The hardest labyrinths of a small board lie in narrow valleys that a run of the usual length cools
// before it reaches; a step there takes microseconds, so a run aimed at Fiendish or above on a board of
// at most 9 by 9 cells cools eight times as slowly.
constexpr int CompactCells = 81;
constexpr int CompactHardSteps = 8 * GeneratorStepCount;
// Up to 20 by 20 a plain-run bound narrows such valleys too far for the usual run: Nightmare there under the
// bound of 12, measured over seeds 1 to 5, failed for three of them in 4000 steps and succeeds for all in
// twice as many. Larger boards keep the usual count, their steps being the dearest, and so does a run without
// the bound, whose valleys the usual run reaches.
constexpr int MidSizeCells = 400;
constexpr int MidSizeHardSteps = 2 * GeneratorStepCount;

// The families a run of "any" style draws from.
constexpr LayoutStyle DrawnStyles[] = {LayoutStyle::Maze, LayoutStyle::Rooms,  LayoutStyle::Pillars,
                                       LayoutStyle::Hall, LayoutStyle::Spiral, LayoutStyle::Scatter};

// What a run aims at: the settings' bounds, and within a rating band one rating drawn for the run,
// so that the labyrinths of a band spread over it instead of crowding at one end.
struct Aim {
    const GeneratorSettings& settings;
    std::optional<int> targetTenths;
};

struct Evaluation {
    double score = UnescapableScore;
    bool withinBounds = false;
    int moves = 0;
    int tenths = 0;
    PuzzleAnalysis analysis;
};

struct Candidate {
    LevelLayout layout;
    Evaluation evaluation;
};

// What makes a good puzzle at any difficulty: one way out, a journey across the board, traps that
// take looking ahead to see on many of its moves, a labyrinth that punishes a wrong turn, and no
// walled-off cells.
double Quality(const PuzzleFigures& figures, Dimensions dims) {
    const double moves = *figures.escape;
    const double span = InteriorRows(dims) + InteriorCols(dims);
    const auto traps = std::count_if(figures.decisions.begin(), figures.decisions.end(),
                                     [](const DecisionPoint& decision) { return decision.lookahead > 0; });
    double quality = 0;
    quality -= 2.5 * RoughLog2(figures.escapes);
    quality -= 2.0 * std::min(figures.unreachable, 20);
    quality += traps > 0 ? 3.0 : 0.0;
    quality += 2.0 * figures.noEscapePositions / figures.positions;
    quality += 3.0 * std::min(1.0, 2.0 * figures.walk.value_or(0) / span);
    quality += 4.0 * static_cast<double>(traps) / moves;
    quality += 0.5 * std::sqrt(std::min(figures.lookahead, 16));
    return quality;
}

// Outside a bound every move or tenth beyond it costs the same, after a step that puts any layout
// within the bounds ahead of those near them.
double Beyond(int value, int low, int high, double perUnit) {
    if (value < low) return 3.0 + perUnit * (low - value);
    if (value > high) return 3.0 + perUnit * (value - high);
    return 0.0;
}

// Near the top of the scale a tenth stands for much more difficulty than near its foot, so beyond the
// band the difficulty under the rating counts as well as its tenths.
double RatingBeyond(const PuzzleFigures& figures, int tenths, const RatingRange& band) {
    const double raw = RawDifficulty(figures);
    if (tenths < band.lowTenths)
        return Beyond(tenths, band.lowTenths, band.highTenths, 1.0) + 0.3 * (RawDifficultyAt(band.lowTenths) - raw);
    if (tenths > band.highTenths)
        return Beyond(tenths, band.lowTenths, band.highTenths, 1.0) + 0.3 * (raw - RawDifficultyAt(band.highTenths));
    return 0.0;
}

// The technique and the plain run asked for. A labyrinth whose escape lacks the technique, or walks too
// long without a decision, is pulled towards them as one beyond the other bounds is, and the escape
// that uses the technique more often scores a little more, so that the search finds its way to it.
double ShapeScore(const PuzzleFigures& figures, const GeneratorSettings& settings) {
    double score = 0.0;
    for (const Technique technique : settings.techniques) {
        const int uses = figures.TechniqueCount(technique);
        score += uses == 0 ? -3.0 : 0.5 * std::min(uses, 4);
    }
    if (settings.maxPlainRun) score -= Beyond(*figures.plainRun, 0, *settings.maxPlainRun, 0.5);
    return score;
}

bool HasShape(const PuzzleFigures& figures, const GeneratorSettings& settings) {
    return std::all_of(settings.techniques.begin(), settings.techniques.end(),
                       [&figures](Technique technique) { return figures.TechniqueCount(technique) > 0; }) &&
           (!settings.maxPlainRun || *figures.plainRun <= *settings.maxPlainRun);
}

Evaluation Evaluate(const LevelLayout& layout, const Aim& aim, AnalysisWorkspace& workspace) {
    const Lattice board = layout.Board();
    Evaluation evaluation;
    // Walls that part the hero from the exit leave no escape, which the walk finds far quicker.
    if (!MazeDistance(board, layout.Dims(), layout.Hero(), layout.Exit())) return evaluation;
    evaluation.analysis = workspace.Analyse(board, layout.Dims());
    if (!evaluation.analysis.rating) return evaluation;
    const GeneratorSettings& settings = aim.settings;
    const PuzzleFigures& figures = evaluation.analysis.figures;
    evaluation.moves = *figures.escape;
    evaluation.tenths = evaluation.analysis.rating->tenths;
    const int maxMoves = settings.maxMoves.value_or(std::numeric_limits<int>::max());
    const RatingRange band = settings.rating.value_or(RatingRange{});
    double score = Quality(figures, layout.Dims()) - Beyond(evaluation.moves, settings.minMoves, maxMoves, 2.0) -
                   RatingBeyond(figures, evaluation.tenths, band);
    if (aim.targetTenths) {
        score -= 0.2 * std::abs(evaluation.tenths - *aim.targetTenths);
    } else {
        // The rating flattens out at the top of its scale; the difficulty under it does not.
        score += RawDifficulty(figures);
    }
    if (!settings.techniques.empty() || settings.maxPlainRun) score += ShapeScore(figures, settings);
    evaluation.score = score;
    // A labyrinth made to be rated is a puzzle: somewhere on its escape a losing move must take some
    // looking ahead to see.
    const bool puzzle = !settings.rating || figures.lookahead > 0;
    evaluation.withinBounds = evaluation.moves >= settings.minMoves && evaluation.moves <= maxMoves &&
                              evaluation.tenths >= band.lowTenths && evaluation.tenths <= band.highTenths && puzzle &&
                              HasShape(figures, settings);
    return evaluation;
}

// Cools linearly from the start to the end temperature over one run of `steps` steps.
double Temperature(int step, int steps) {
    const double progress = static_cast<double>(step) / steps;
    return StartTemperature + (EndTemperature - StartTemperature) * progress;
}

// Worse layouts are taken with a chance that falls with the loss and the cooling: when `unit`, a draw from
// [0, 1), falls below a rational stand-in for exp(-loss / temperature). Plain arithmetic rounds alike
// everywhere, library exponentials need not, and one differing decision would change the labyrinth.
bool AcceptsLoss(double gain, double temperature, double unit) {
    const double x = -gain / temperature;
    return unit < 1.0 / (1.0 + x + x * x / 2.0);
}

// A puzzle no later step could much improve on: one escape, no walled-off cell, every third move
// or more a decision, and the rating aimed at.
bool IsGoodEnough(const Evaluation& evaluation, const Aim& aim) {
    if (!evaluation.withinBounds || !aim.targetTenths) return false;
    const PuzzleFigures& figures = evaluation.analysis.figures;
    return figures.escapes == 1 && figures.unreachable == 0 &&
           3 * static_cast<int>(figures.decisions.size()) >= evaluation.moves &&
           std::abs(evaluation.tenths - *aim.targetTenths) <= 3;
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

struct RunResult {
    Candidate best;
    LayoutStyle style;
};

// A step's layout drawn ahead of its turn, on the guess that every step drawn before it in its batch keeps
// the current layout with a loss: the draws of the loss's chance are made for it too, so that the guess,
// when it holds, leaves the random source just where taking the steps one by one would.
struct DrawnStep {
    Candidate candidate;
    SeededRandom afterMutation;  // where a gain leaves the source: it draws no chance
    double unit = 0.0;           // the chance drawn for a loss
    SeededRandom afterUnit;
};

// One run's search: its best labyrinth within the bounds, and the longest escape among those it met.
// On a board large enough to be worth it, the crew evaluates a batch of steps at once, each drawn from the
// current layout as if the ones before it were refused; the steps are then taken in order up to the first
// that moves the search on, and the rest are drawn anew from there. The run takes the very steps of a
// one-by-one search, so the labyrinth found does not depend on the number of threads.
class AnnealingRun {
public:
    AnnealingRun(const GeneratorSettings& settings, int run, StopToken stop)
        : settings_(settings), run_(run), stop_(std::move(stop)), random_(RunSeed(settings.seed, run)) {
        style_ = settings.style == LayoutStyle::Any
                     ? DrawnStyles[random_.Below(static_cast<int>(std::size(DrawnStyles)))]
                     : settings.style;
        if (settings.rating) {
            const RatingRange band = *settings.rating;
            // A labyrinth rated 1.0 has nothing to think about, so no run aims that low.
            const int low = std::max(band.lowTenths, LowestAimTenths);
            targetTenths_ = low + random_.Below(std::max(1, band.highTenths - low + 1));
        }
    }

    std::optional<RunResult> Search(WorkerCrew& crew, std::vector<AnalysisWorkspace>& workspaces,
                                    const GeneratorProgressReport& report) {
        const Dimensions dims = FromInterior(settings_.interiorRows, settings_.interiorCols);
        const Aim aim{settings_, targetTenths_};
        std::vector<LatticePos> walls = StyleWalls(style_, dims, settings_.wallPercent, random_);
        const WallMoves wallMoves = style_ == LayoutStyle::Scatter ? WallMoves::Anywhere : WallMoves::MostlyNearby;
        Candidate current{LevelLayout(dims, std::move(walls), wallMoves, random_), {}};
        current.evaluation = Evaluate(current.layout, aim, workspaces.front());
        KeepIfBetter(current);
        const int width = DearSteps() ? crew.Size() : 1;
        std::vector<DrawnStep> batch;
        int step = 0;
        const int steps = GeneratorRunSteps(settings_);
        while (step < steps) {
            if (stop_.stop_requested()) return std::nullopt;
            DrawBatch(current.layout, std::min(width, steps - step), batch);
            crew.RunBatch(static_cast<int>(batch.size()), [&](int worker, int index) {
                Candidate& candidate = batch[static_cast<std::size_t>(index)].candidate;
                candidate.evaluation = Evaluate(candidate.layout, aim, workspaces[static_cast<std::size_t>(worker)]);
            });
            bool goodEnough = false;
            for (DrawnStep& drawn : batch) {
                if (best_ && (IsGoodEnough(best_->evaluation, aim) || HasSettled(aim))) {
                    goodEnough = true;
                    break;
                }
                stepsTaken_ = ++step;
                const bool movesOn = TakeStep(drawn, step, current);
                if (step % ReportEvery == 0 && report) {
                    report({.run = run_,
                            .step = static_cast<int>(static_cast<long long>(step) * GeneratorStepCount / steps),
                            .bestMoves = longestMoves_,
                            .bestTenths = best_ ? best_->evaluation.tenths : 0,
                            .closestMoves = closestMoves_,
                            .closestTenths = closestTenths_,
                            .closestBoard = closestBoard_});
                }
                if (movesOn) break;
            }
            if (goodEnough) break;
        }
        if (!best_) return std::nullopt;
        return RunResult{std::move(*best_), style_};
    }

private:
    // A run aimed at a rating that has held a best labyrinth of one escape and no walled-off cell for long
    // has settled on it; a run without that aim keeps climbing towards harder ones to the end.
    bool HasSettled(const Aim& aim) const {
        const PuzzleFigures& figures = best_->evaluation.analysis.figures;
        return DearSteps() && aim.targetTenths && figures.escapes == 1 && figures.unreachable == 0 &&
               stepsTaken_ - bestStep_ >= StaleSteps;
    }

    bool DearSteps() const { return settings_.interiorRows * settings_.interiorCols > DearStepsFloor; }

    // Steps drawn from the current layout and the run's source, which is left as it was.
    void DrawBatch(const LevelLayout& layout, int count, std::vector<DrawnStep>& batch) const {
        batch.clear();
        SeededRandom random = random_;
        for (int i = 0; i < count; ++i) {
            Candidate candidate{layout, {}};
            candidate.layout.Mutate(random);
            SeededRandom afterMutation = random;
            const double unit = random.Unit();
            batch.push_back({std::move(candidate), std::move(afterMutation), unit, random});
        }
    }

    // Takes one drawn step as the one-by-one search would; whether it changed the current layout, or the
    // draws that the later steps of its batch were made from.
    bool TakeStep(DrawnStep& drawn, int step, Candidate& current) {
        KeepIfBetter(drawn.candidate);
        const double gain = drawn.candidate.evaluation.score - current.evaluation.score;
        if (gain >= 0) {
            random_ = std::move(drawn.afterMutation);
            current = std::move(drawn.candidate);
            return true;
        }
        random_ = std::move(drawn.afterUnit);
        if (!AcceptsLoss(gain, Temperature(step, GeneratorRunSteps(settings_)), drawn.unit)) return false;
        current = std::move(drawn.candidate);
        return true;
    }

    // Keeps the candidate when it is the best so far; the first one kept makes the run sure to succeed.
    void KeepIfBetter(const Candidate& candidate) {
        const Evaluation& evaluation = candidate.evaluation;
        if (evaluation.withinBounds) longestMoves_ = std::max(longestMoves_, evaluation.moves);
        if (evaluation.moves > 0) {
            const int distance = DistanceFromBounds(settings_, evaluation.moves, evaluation.tenths);
            if (closestMoves_ == 0 || distance < closestDistance_) {
                closestDistance_ = distance;
                closestMoves_ = evaluation.moves;
                closestTenths_ = evaluation.tenths;
                closestBoard_ = std::make_shared<const Lattice>(candidate.layout.Board());
            }
        }
        if (!Improves(candidate.evaluation, best_)) return;
        best_ = candidate;
        bestStep_ = stepsTaken_;
    }

    const GeneratorSettings& settings_;
    int run_;
    StopToken stop_;
    SeededRandom random_;
    LayoutStyle style_ = LayoutStyle::Scatter;
    std::optional<int> targetTenths_;
    std::optional<Candidate> best_;
    int stepsTaken_ = 0;
    int bestStep_ = 0;  // the step that found best_
    int longestMoves_ = 0;
    int closestDistance_ = 0;
    int closestMoves_ = 0;
    int closestTenths_ = 0;
    std::shared_ptr<const Lattice> closestBoard_;
};

}  // namespace

int GeneratorRunSteps(const GeneratorSettings& settings) {
    const int cells = settings.interiorRows * settings.interiorCols;
    const bool hard = settings.rating && settings.rating->lowTenths >= BandInfo(RatingBand::Fiendish).lowTenths;
    if (!hard) return GeneratorStepCount;
    if (cells <= CompactCells) return CompactHardSteps;
    return cells <= MidSizeCells && settings.maxPlainRun ? MidSizeHardSteps : GeneratorStepCount;
}

int DistanceFromBounds(const GeneratorSettings& settings, int moves, int tenths) {
    const auto beyond = [](int value, int low, int high) { return std::max({0, low - value, value - high}); };
    const RatingRange band = settings.rating.value_or(RatingRange{});
    return beyond(moves, settings.minMoves, settings.maxMoves.value_or(std::numeric_limits<int>::max())) +
           beyond(tenths, band.lowTenths, band.highTenths);
}

std::optional<Message> RefuseSettings(const GeneratorSettings& settings) {
    const auto fits = [](int size) { return size >= 1 && size <= MaxInteriorSize; };
    if (!fits(settings.interiorRows) || !fits(settings.interiorCols)) {
        return Say(MessageId::GeneratorRowsAndColumns, {std::int64_t{MaxInteriorSize}});
    }
    if (settings.interiorRows * settings.interiorCols < 2) return Say(MessageId::GeneratorOneByOne);
    if (settings.maxPlainRun && *settings.maxPlainRun < 0) return Say(MessageId::GeneratorPlainRun);
    if (settings.minMoves < 1) return Say(MessageId::GeneratorLeastMoves);
    if (settings.maxMoves && *settings.maxMoves < settings.minMoves) return Say(MessageId::GeneratorGreatestMoves);
    if (settings.wallPercent && (*settings.wallPercent < 0 || *settings.wallPercent > 100)) {
        return Say(MessageId::GeneratorWallShare);
    }
    if (const auto band = settings.rating;
        band && (band->lowTenths < LowestRatingTenths || band->highTenths > HighestRatingTenths ||
                 band->lowTenths > band->highTenths)) {
        return Say(MessageId::GeneratorRatingRange);
    }
    return std::nullopt;
}

std::optional<GeneratedLabyrinth> GenerateLabyrinth(const GeneratorSettings& settings,
                                                    const GeneratorControl& control) {
    WorkerCrew crew(control.threadCount);
    std::vector<AnalysisWorkspace> workspaces(static_cast<std::size_t>(crew.Size()));
    std::optional<RunResult> found;
    for (int run = 1; run <= GeneratorRunCount && !found; ++run) {
        found = AnnealingRun(settings, run, control.stop).Search(crew, workspaces, control.report);
    }
    if (!found || control.stop.stop_requested()) return std::nullopt;
    Evaluation& evaluation = found->best.evaluation;
    MoveList solution = evaluation.analysis.figures.path;
    return GeneratedLabyrinth{found->best.layout.Dims(), found->best.layout.Board(), std::move(solution),
                              std::move(evaluation.analysis), found->style};
}

}  // namespace vg
