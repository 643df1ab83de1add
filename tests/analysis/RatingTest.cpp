// The rating: its bands cover the scale, and each figure moves it the way a player would feel it.
#include <gtest/gtest.h>

#include "analysis/Rating.h"

namespace vg {
namespace {

// Here next holds the first tenth not yet covered. Each band must start exactly there, so a gap
// and an overlap both fail, and after the last band it must stand one past the top of the scale.
TEST(Rating, TheBandsCoverTheScaleInOrderWithoutAGap) {
    int next = LowestRatingTenths;
    for (const RatingBandInfo& band : RatingBands) {
        EXPECT_EQ(band.lowTenths, next) << band.name;
        EXPECT_LE(band.lowTenths, band.highTenths) << band.name;
        EXPECT_EQ(BandOf(band.lowTenths), band.band);
        EXPECT_EQ(BandOf(band.highTenths), band.band);
        next = band.highTenths + 1;
    }
    EXPECT_EQ(next, HighestRatingTenths + 1);
    EXPECT_EQ(RatingText({45, RatingBand::Medium}), "4.5 Medium");
    EXPECT_EQ(RatingText({100, RatingBand::Nightmare}), "10.0 Nightmare");
}

// An escape of twelve moves along the walk, with no choice on the way.
PuzzleFigures Walk() {
    PuzzleFigures figures;
    figures.escape = 12;
    figures.escapes = 1;
    figures.positions = 40;
    figures.walk = 12;
    return figures;
}

// The figures are taken by value, so the puzzle passed in stays as it was. With a count of 3 the
// decisions fall on steps 0, 1 and 2 with one wrong move each, and the overall lookahead is kept
// at least as deep as theirs.
PuzzleFigures WithTraps(PuzzleFigures figures, int count, int lookahead) {
    for (int i = 0; i < count; ++i) figures.decisions.push_back({i, 1, lookahead});
    figures.lookahead = std::max(figures.lookahead, lookahead);
    return figures;
}

int Tenths(const PuzzleFigures& figures) { return RatePuzzle(figures).tenths; }

TEST(Rating, AWalkWithoutChoiceIsTheEasiestAndLengthAloneAddsNothing) {
    EXPECT_EQ(Tenths(Walk()), LowestRatingTenths);
    // The walk grows along with the escape; raising the escape alone would make a detour, which
    // does raise the rating.
    PuzzleFigures longer = Walk();
    longer.escape = 200;
    longer.walk = 200;
    EXPECT_EQ(Tenths(longer), LowestRatingTenths);
}

// Each comparison changes one thing against the same shallow puzzle, so a failure points to the
// figure responsible.
TEST(Rating, TrapsDeeperTrapsDetoursAndPassesRaiseItAndMoreEscapesLowerIt) {
    const PuzzleFigures shallow = WithTraps(Walk(), 3, 1);
    EXPECT_GT(Tenths(shallow), Tenths(Walk()));
    EXPECT_GT(Tenths(WithTraps(Walk(), 6, 1)), Tenths(shallow));
    EXPECT_GT(Tenths(WithTraps(Walk(), 3, 9)), Tenths(shallow));
    EXPECT_GT(Tenths(shallow), Tenths(WithTraps(Walk(), 3, 0))) << "a trap seen at once is nearly no trap";

    // An escape of 12 moves where the walk takes 4 is three times as long as the way without the
    // monster.
    PuzzleFigures detour = shallow;
    detour.walk = 4;
    EXPECT_GT(Tenths(detour), Tenths(shallow));
    PuzzleFigures waiting = shallow;
    waiting.passes = 2;
    EXPECT_GT(Tenths(waiting), Tenths(shallow));
    PuzzleFigures many = shallow;
    many.escapes = 64;
    EXPECT_LT(Tenths(many), Tenths(shallow));
}

// Far more decisions than an escape of 12 moves could hold, to push the rating against its upper
// limit.
TEST(Rating, NoPuzzleRatesBeyondTheTopOfTheScale) {
    const Rating top = RatePuzzle(WithTraps(Walk(), 5000, LookaheadHorizon));
    EXPECT_LE(top.tenths, HighestRatingTenths);
    EXPECT_EQ(top.band, RatingBand::Nightmare);
}

}  // namespace
}  // namespace vg
