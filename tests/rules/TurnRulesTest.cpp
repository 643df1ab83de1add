// The rules alone: what one move leads to, the piece moves that show it, and a list played out.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "model/Boards.h"
#include "rules/PlayOut.h"
#include "rules/Turn.h"

namespace vg {
namespace {

// One move on one drawing, with what it must lead to. The unnamed namespace keeps this type apart
// from the TurnCase of the outcome tests.
struct TurnCase {
    const char* name;
    test::Drawing drawing;
    MoveCode move;
    TurnOutcome outcome;
    // Length of the monster's reply: 2 in full, 1 if its first step already reaches the hero, 0
    // after a blocked move or an escape.
    int monsterSteps;
};

class TurnRules : public ::testing::TestWithParam<TurnCase> {};

// Board of a drawing as the reader leaves it: the exit on the ring outside its gap.
Lattice BoardOf(const test::Drawing& drawing) {
    // If the text does not parse, std::get throws, so a faulty drawing fails its test here.
    const auto parsed = ParseLabyrinth(drawing.Text());
    return std::get<LabyrinthFile>(parsed).board;
}

TEST_P(TurnRules, DecideWithoutChangingTheBoard) {
    const TurnCase& c = GetParam();
    const Lattice board = BoardOf(c.drawing);
    // Counts the ring as well: cells 1 to 5 with a ring line on either side make 7.
    const Dimensions dims{7, 7};
    const Turn turn = DecideTurn(board, dims, c.move);
    EXPECT_EQ(turn.outcome, c.outcome);
    EXPECT_EQ(turn.monsterSteps.count, c.monsterSteps);
    // A second reading of the same drawing serves as the untouched board to compare with.
    EXPECT_EQ(board, BoardOf(c.drawing)) << "deciding is pure";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnRules,
    ::testing::Values(
        TurnCase{"IntoAWallIsBlocked", test::Drawing().Hero({5, 1}).Monster({1, 5}), MoveLeft, TurnOutcome::Blocked, 0},
        TurnCase{"IntoTheMonsterIsBlocked", test::Drawing().Hero({5, 1}).Monster({5, 2}), MoveRight,
                 TurnOutcome::Blocked, 0},
        TurnCase{"WithoutAHeroIsBlocked", test::Drawing().Monster({5, 2}), MovePass, TurnOutcome::Blocked, 0},
        TurnCase{"ACodeBeyondThePassIsBlocked", test::Drawing().Hero({3, 3}).Monster({1, 1}), static_cast<MoveCode>(5),
                 TurnOutcome::Blocked, 0},
        TurnCase{"AStepIsAnsweredByTwoPursuitSteps", test::Drawing().Hero({3, 3}).Monster({1, 5}), MoveUp,
                 TurnOutcome::Moved, 2},
        TurnCase{"APassNextToTheMonsterIsCaught", test::Drawing().Hero({3, 3}).Monster({3, 4}), MovePass,
                 TurnOutcome::Caught, 1},
        TurnCase{"OntoTheExitEscapesWithoutAReply", test::Drawing().Hero({1, 2}).Monster({1, 3}).Exit({0, 2}), MoveUp,
                 TurnOutcome::Escaped, 0}),
    test::CaseName);

// The first U takes the hero from (1, 2) onto the exit at (0, 2). The game is over there, so both
// D moves stay unplayed and the count is 1, not 3.
TEST(PlayMoves, StopsWhereTheGameEnds) {
    Lattice board = BoardOf(test::Drawing().Hero({1, 2}).Monster({5, 5}).Exit({0, 2}));
    const PlayedMoves played = PlayMoves(board, {7, 7}, test::MovesOf("UDD"));
    EXPECT_EQ(played.end, ModeExit);
    EXPECT_EQ(played.movesPlayed, 1);
    EXPECT_EQ(At(board, Cell{0, 2}), CellHero);
}

TEST(PlayMoves, TheWorkedExampleEscapesWithItsSolution) {
    const auto parsed = ParseLabyrinth(test::WorkedExample());
    const LabyrinthFile& file = std::get<LabyrinthFile>(parsed);
    // PlayMoves changes the board it is given, so it gets a copy and the parsed file stays as
    // read.
    Lattice board = file.board;
    const PlayedMoves played = PlayMoves(board, file.dims, file.solution->moves);
    EXPECT_EQ(played.end, ModeExit);
    EXPECT_EQ(played.movesPlayed, 6);
}

}  // namespace
}  // namespace vg
