// The journey read from the game's outcomes: escapes and catches of live play, help, stars and the game left there.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "MemoryStore.h"
#include "WorkedExample.h"
#include "journey/PlayerJourney.h"

namespace vg::test {
namespace {

// The worked example: its shortest escape takes 6 moves (UUURUU).
class Journeys : public GameTest {
protected:
    // The labyrinth is loaded before the journey is told of it, because the journey works on the
    // game's session, which must already hold it.
    Journeys() {
        Load(WorkedExample());
        journey.LabyrinthBegun();
    }

    // The command comes as a function so that it runs between Before and After. Passed as a
    // finished outcome, it would have changed the game before the journey could note the state it
    // started from.
    JourneyResult Through(PlayerJourney::Input input, const std::function<Outcome()>& command) {
        journey.Before();
        return journey.After(input, command());
    }
    // Each letter is a round of its own, but only the last round's result is returned, so an
    // escape or catch must fall on the last letter to be seen by the caller.
    JourneyResult Live(std::string_view letters) {
        JourneyResult last;
        for (const MoveCode code : MovesOf(letters)) {
            last = Through(PlayerJourney::Input::Live, [&] { return game.HeroStep(code); });
        }
        return last;
    }
    LabyrinthProgress Here() const { return journey.PlayerProgress().Of(journey.CurrentKey()); }

    MemoryStore store;
    // Declared after the store because it is built from it, and members are built in the order
    // they are declared.
    PlayerJourney journey{store, game.Session()};
};

TEST_F(Journeys, AnEscapeInTheFewestMovesWithoutHelpWinsAllThreeStars) {
    const JourneyResult result = Live("UUURUU");
    ASSERT_TRUE(result.escape);
    EXPECT_EQ(result.escape->moves, 6);
    EXPECT_EQ(result.escape->shortest, 6);
    EXPECT_EQ(result.escape->recordedLength, 6);
    EXPECT_EQ(result.escape->won, (Stars{true, true, true}));
    // Won is what this escape adds and held is what the labyrinth has in all. They agree here
    // because nothing was held before.
    EXPECT_EQ(result.escape->held, (Stars{true, true, true}));
    EXPECT_TRUE(Here().solved);
    EXPECT_EQ(Here().bestEscape, 6);
}

TEST_F(Journeys, AHintCostsTheStarWithoutHelpUntilTheGameStartsAfresh) {
    Through(PlayerJourney::Input::Live, [&] {
        // The hint is noted inside the command, so it falls between Before and After of the same
        // round.
        journey.NoteHint();
        return game.ShowHint();
    });
    JourneyResult result = Live("UUURUU");
    ASSERT_TRUE(result.escape);
    EXPECT_EQ(result.escape->won, (Stars{true, true, false}));
    EXPECT_TRUE(Here().solvedWithHelp);
    EXPECT_EQ(Here().hints, 1);
    Through(PlayerJourney::Input::Command, [&] { return game.Restart(); });
    result = Live("UUURUU");
    ASSERT_TRUE(result.escape);
    // The first two stars are already held from the escape with the hint, so the second escape
    // wins only the one without help.
    EXPECT_EQ(result.escape->won, (Stars{false, false, true}));
}

TEST_F(Journeys, TheEscapeFromHereIsHelpAndAShownSolutionIsNoEscapeOfTheirs) {
    Through(PlayerJourney::Input::Command, [&] { return game.ShowSolution1Click(); });
    EXPECT_EQ(Here().bestEscape, std::nullopt) << "a shown solution never counts";
    EXPECT_FALSE(Here().Escaped());
    Through(PlayerJourney::Input::Command, [&] { return game.Restart(); });
    Live("U");
    journey.NoteHelp();
    // One U and the five moves played for the player make the shortest six, so only the star
    // without help is lost. The round is passed as live input and counts as an escape, unlike the
    // solution shown above.
    const JourneyResult result = Through(PlayerJourney::Input::Live, [&] { return game.PlayEscapeFromHere(); });
    ASSERT_TRUE(result.escape);
    EXPECT_EQ(result.escape->won, (Stars{true, true, false}));
    EXPECT_TRUE(Here().solvedWithHelp);
}

TEST_F(Journeys, AGameLeftInMidPlayIsKeptAndTakenUpWithItsHelp) {
    Live("UU");
    ASSERT_TRUE(journey.LeftGameHere());
    EXPECT_EQ(journey.LeftGameHere()->moves, MovesOf("UU"));
    EXPECT_FALSE(journey.LeftGameHere()->helped);
    journey.NoteHelp();
    Live("U");
    // The help was noted after two moves, yet the game kept after the third still carries it, so
    // taking the game up again doesn't win back the star.
    EXPECT_TRUE(journey.LeftGameHere()->helped);
    Through(PlayerJourney::Input::Command, [&] { return game.Restart(); });
    EXPECT_EQ(journey.LeftGameHere(), std::nullopt) << "started again, nothing is left";
}

TEST_F(Journeys, ACatchIsToldAndKeepsTheGameAsItWasBeforeTheCatchingMove) {
    // The first P is survived and the second ends in the catch. The game kept is therefore a
    // single P, from which play can go on, and not PP.
    EXPECT_FALSE(Live("P").caught);
    const JourneyResult result = Live("P");
    ASSERT_TRUE(result.caught);
    EXPECT_FALSE(result.escape);
    ASSERT_TRUE(journey.LeftGameHere());
    EXPECT_EQ(journey.LeftGameHere()->moves, MovesOf("P"));
}

}  // namespace
}  // namespace vg::test
