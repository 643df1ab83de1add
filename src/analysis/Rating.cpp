// The rating model: see docs/RATING.md for its parts and the reasons for their weights.
#include "analysis/Rating.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "analysis/RoughLog2.h"
#include "texts/EnglishText.h"

namespace vg {

RatingBand BandOf(int tenths) {
    for (const RatingBandInfo& info : RatingBands) {
        if (tenths <= info.highTenths) return info.band;
    }
    return RatingBands.back().band;
}

std::string TenthsText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

Message RatingMessage(const Rating& rating) {
    return Message{MessageId::RatingWithBand, {Tenths{rating.tenths}}, {Say(BandInfo(rating.band).shown)}};
}

std::string RatingText(const Rating& rating) { return EnglishText(RatingMessage(rating)); }

namespace {

// The raw difficulty rated halfway up the scale, 5.5: the scale squeezes every difficulty, however
// large, below 10.
constexpr double HalfwayRaw = 15.0;

// A trap counts by the square root of its lookahead: each move more to look ahead is harder to see,
// but less so than the one before. A trap the right move shows up at once still asks for a glance.
double TrapWeight(int lookahead) { return lookahead == 0 ? 0.1 : std::sqrt(static_cast<double>(lookahead)); }

}  // namespace

double RawDifficulty(const PuzzleFigures& figures) {
    const int moves = *figures.escape;
    double raw = 0.0;
    for (const DecisionPoint& decision : figures.decisions) raw += TrapWeight(decision.lookahead);
    raw += 0.6 * std::sqrt(static_cast<double>(std::max(0, moves - figures.walk.value_or(moves))));
    raw += 0.3 * std::min(figures.passes, 3);
    raw -= 0.6 * RoughLog2(figures.escapes);
    return std::max(0.0, raw);
}

double RawDifficultyAt(int tenths) {
    const double rating = std::clamp(tenths, LowestRatingTenths, HighestRatingTenths - 1) / 10.0;
    return HalfwayRaw * (rating - 1.0) / (10.0 - rating);
}

Rating RatePuzzle(const PuzzleFigures& figures) {
    assert(figures.escape);
    const double raw = RawDifficulty(figures);
    const double rating = 1.0 + 9.0 * raw / (raw + HalfwayRaw);
    const int tenths = std::clamp(static_cast<int>(rating * 10.0 + 0.5), LowestRatingTenths, HighestRatingTenths);
    return {tenths, BandOf(tenths)};
}

}  // namespace vg
