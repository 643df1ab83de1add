// The position part on its own: a new labyrinth and a read board as starting positions.
#include <gtest/gtest.h>

#include "play/PlayState.h"

namespace vg {
namespace {

// Checks which parts of a position survive when it is replaced. A new empty board clears the moves
// and the pieces but leaves the mode alone, while starting from a read board also switches to
// play. The working board and the stored one are changed separately, and commit and restore copy
// between them.
TEST(PlayState, ANewEmptyBoardIsCommittedWithNoMovesAndKeepsTheMode) {
    PlayState play;
    play.SetMode(ModeEdit);
    play.MutableHistory().AppendMove(MoveUp);
    At(play.MutableBoard(), Cell{2, 2}) = CellHero;
    play.NewEmptyBoard({9, 6});
    EXPECT_EQ(play.Dims(), (Dimensions{9, 6}));
    EXPECT_EQ(play.Mode(), ModeEdit);
    EXPECT_EQ(play.History().CountMoves(), 0);
    EXPECT_EQ(At(play.Board(), Cell{2, 2}), CellEmpty);
    EXPECT_EQ(play.Board(), play.StoredBoard());
}

TEST(PlayState, ARestoreBringsBackTheCommittedBoardOnly) {
    PlayState play;
    play.NewEmptyBoard({7, 7});
    At(play.MutableBoard(), Cell{3, 3}) = CellHero;
    play.CommitBoard();
    At(play.MutableBoard(), Cell{3, 3}) = CellEmpty;
    At(play.MutableBoard(), Cell{3, 4}) = CellHero;
    play.RestoreBoard();
    EXPECT_EQ(At(play.Board(), Cell{3, 3}), CellHero);
    EXPECT_EQ(At(play.Board(), Cell{3, 4}), CellEmpty);
}

TEST(PlayState, StartingFromAReadBoardTakesItsExtentOnlyAndPlays) {
    PlayState play;
    play.SetMode(ModeExit);
    play.MutableHistory().AppendMove(MovePass);
    Lattice read{};
    // These are raw lattice indices, not cells: position (3, 3) is cell (1, 1).
    read[3][3] = CellHero;
    read[40][40] = CellMonster;  // beyond a 7 by 7 extent
    play.StartFrom(read, {7, 7});
    EXPECT_EQ(play.Mode(), ModePlay);
    EXPECT_EQ(play.History().CountMoves(), 0);
    EXPECT_EQ(play.Board()[3][3], CellHero);
    // A 7 by 7 extent ends at lattice index 14, so the monster at 40 must not reach the stored
    // board either.
    EXPECT_EQ(play.StoredBoard()[40][40], CellEmpty);
}

}  // namespace
}  // namespace vg
