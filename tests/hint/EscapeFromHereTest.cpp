// The escape from the current position, asked of the core function on a game played to that position.
#include <gtest/gtest.h>

#include <string>

#include "English.h"
#include "GameFixture.h"
#include "HintCases.h"
#include "PlayedGame.h"

namespace vg {
namespace {

using test::PlayedGame;

// "none" is the spelling the case tables use in their escape and hint columns, so present and
// absent values compare as plain strings. The optional is tested, not the number in it: a length
// of 0 gives "0", which keeps an escape already made apart from a position with none left.
std::string OrNone(const std::optional<int>& length) { return length ? std::to_string(*length) : "none"; }
std::string OrNone(const std::optional<MoveCode>& move) { return move ? std::string(1, MoveLetter(*move)) : "none"; }

class EscapeFromHereCases : public ::testing::TestWithParam<test::HintCase> {};

TEST_P(EscapeFromHereCases, GivesTheStateLengthFirstMoveAndPath) {
    const test::HintCase& c = GetParam();
    const EscapeFromHere escape = PlayedGame(c.file, c.moves).Escape();
    EXPECT_EQ(escape.state, c.state);
    EXPECT_EQ(OrNone(escape.Length()), c.escape);
    EXPECT_EQ(OrNone(escape.FirstMove()), c.hint);
    EXPECT_EQ(escape.path.Letters(), c.path);
    // Trapped and caught positions also come with no refusal: that no escape is left is an answer,
    // while a refusal means the labyrinth was not searched.
    EXPECT_EQ(escape.refusal, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Positions, EscapeFromHereCases, ::testing::ValuesIn(test::HintCases), test::CaseName);

using EscapeFromHerePlayedOn = ::testing::TestWithParam<test::HintCase>;

// The path is played on from each position as a player would go on: it must end at the exit on its last move.
TEST_P(EscapeFromHerePlayedOn, ThePathReachesTheExitOnItsLastMove) {
    const test::HintCase& c = GetParam();
    PlayedGame played(c.file, c.moves);
    test::DrivenGame& game = played.Played();
    // The path is taken once, before the first step. Asked again inside the loop it would start
    // from a later position, and its indexes would no longer fit.
    const MoveList path = played.Escape().path;
    // The history may already hold the moves that led to the position, so the count is compared as
    // a difference: after UUU the path RUU must add three.
    const int movesBefore = game.Play().History().CountMoves();
    for (int index = 0; index < path.CountMoves(); ++index) {
        // Still being in play before each move rules out an exit or a catch part way, so the exit
        // checked after the loop can only come from the last move.
        ASSERT_EQ(game.Play().Mode(), ModePlay) << "before move " << index;
        game.HeroStep(path[index]);
    }
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(game.Play().History().CountMoves(), movesBefore + path.CountMoves());
}

INSTANTIATE_TEST_SUITE_P(EscapablePositions, EscapeFromHerePlayedOn,
                         ::testing::ValuesIn(test::HintCasesWhere([](const test::HintCase& c) {
                             // The other states have an empty path, so nothing would be played,
                             // and a trapped position would then fail the check for the exit.
                             return c.state == EscapeState::Escapable;
                         })),
                         test::CaseName);

using EscapeFromHereRefused = ::testing::TestWithParam<test::RefusedCase>;

TEST_P(EscapeFromHereRefused, IsRefusedInTheSolversWordsWhateverThePosition) {
    const test::RefusedCase& c = GetParam();
    const EscapeFromHere escape = PlayedGame(c.file, c.moves).Escape();
    EXPECT_EQ(escape.state, EscapeState::Refused);
    EXPECT_EQ(English(escape.refusal), c.refusal);
    // A refusal must come with no length, no first move and an empty path, so a caller can't take
    // leftover values for an answer.
    EXPECT_EQ(escape.Length(), std::nullopt);
    EXPECT_EQ(escape.FirstMove(), std::nullopt);
    EXPECT_EQ(escape.path.CountMoves(), 0);
}

INSTANTIATE_TEST_SUITE_P(Labyrinths, EscapeFromHereRefused, ::testing::ValuesIn(test::RefusedCases), test::CaseName);

// A play board that no play reaches from its labyrinth, as an editor in progress might leave it.
TEST(EscapeFromHere, APositionWithoutAMonsterIsRefusedInsteadOfSearched) {
    PlayedGame played("worked-example.lbr", "U");
    const test::DrivenGame& game = played.Played();
    Lattice position = game.Play().Board();
    // Only the position loses its monster. The labyrinth passed beside it still has one, so the
    // count of 0 in the refusal must come from the position.
    At(position, *FindLast(position, game.Play().Dims(), CellMonster, ScanArea::WholeGrid)) = CellEmpty;
    const EscapeFromHere escape = FindEscapeFromHere(game.Play().StoredBoard(), position, game.Play().Dims());
    EXPECT_EQ(escape.state, EscapeState::Refused);
    EXPECT_EQ(English(escape.refusal), "Cannot solve: the labyrinth must hold exactly one monster, it holds 0.");
}

}  // namespace
}  // namespace vg
