// A labyrinth's difficulty as one number from 1 to 10, in named bands; docs/RATING.md gives the model.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/PuzzleFigures.h"
#include "texts/Message.h"

namespace vg {

enum class RatingBand { Easy, Medium, Hard, Fiendish, Nightmare };

// A band holds the ratings from its low end up to the next band's low end, in tenths.
struct RatingBandInfo {
    RatingBand band;
    std::string_view name;  // as vantor-cli's options and reports have it
    MessageId shown;        // as the player reads it
    int lowTenths;
    int highTenths;  // the band's highest rating
};

inline constexpr int LowestRatingTenths = 10;
inline constexpr int HighestRatingTenths = 100;

inline constexpr std::array<RatingBandInfo, 5> RatingBands{{
    {RatingBand::Easy, "Easy", MessageId::BandEasy, 10, 29},
    {RatingBand::Medium, "Medium", MessageId::BandMedium, 30, 49},
    {RatingBand::Hard, "Hard", MessageId::BandHard, 50, 69},
    {RatingBand::Fiendish, "Fiendish", MessageId::BandFiendish, 70, 84},
    {RatingBand::Nightmare, "Nightmare", MessageId::BandNightmare, 85, 100},
}};

constexpr const RatingBandInfo& BandInfo(RatingBand band) { return RatingBands[static_cast<std::size_t>(band)]; }

struct Rating {
    int tenths = LowestRatingTenths;  // 10 to 100: the rating times ten
    RatingBand band = RatingBand::Easy;
    friend bool operator==(const Rating&, const Rating&) = default;
};

RatingBand BandOf(int tenths);

// "4.5": tenths of a rating with one decimal, as the rating is shown and vantor-cli reads it.
std::string TenthsText(int tenths);
// "4.5 Medium": the rating, then its band.
Message RatingMessage(const Rating& rating);
std::string RatingText(const Rating& rating);

// The difficulty before it is squeezed into the scale: 0 or more, without an upper end.
double RawDifficulty(const PuzzleFigures& figures);
// The raw difficulty that is rated so many tenths; the highest rating stands for none finite.
double RawDifficultyAt(int tenths);

// Precondition: the figures have an escape. Only arithmetic that rounds alike on every compiler and
// library is used, so that the generator, which aims at ratings, gives the same labyrinths everywhere.
Rating RatePuzzle(const PuzzleFigures& figures);

}  // namespace vg
