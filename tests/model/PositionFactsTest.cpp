// The facts a description of a position is made of: the size, the pieces' rows and columns from the top left, the
// exit's side of the rim, and what lies beyond each side of a cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Boards.h"
#include "model/PositionFacts.h"

namespace vg {
namespace {

// An empty labyrinth of `dims` with the hero, the monster and the exit where the case puts them.
Lattice Board(Dimensions dims, Cell hero, Cell monster, Cell exit) {
    Lattice board{};
    BuildEmptyLabyrinth(board, dims);
    At(board, hero) = CellHero;
    At(board, monster) = CellMonster;
    At(board, exit) = CellExit;
    At(board, GapOf(dims, exit)) = SlotOpen;
    return board;
}

struct ExitCase {
    const char* name;
    Cell exit;
    ExitPlace place;
};

class ExitSides : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitSides, TheExitIsToldByItsSideAndTheRowOrColumnItFaces) {
    const Dimensions dims = FromInterior(5, 7);
    const PositionFacts facts = DescribePosition(Board(dims, {5, 1}, {2, 6}, GetParam().exit), dims);
    EXPECT_EQ(facts.rows, 5);
    EXPECT_EQ(facts.cols, 7);
    EXPECT_EQ(facts.hero, (Place{5, 1}));
    EXPECT_EQ(facts.monster, (Place{2, 6}));
    EXPECT_EQ(facts.exit, GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Rim, ExitSides,
                         ::testing::Values(ExitCase{"Top", {0, 2}, {RimSide::Top, 2}},
                                           ExitCase{"Bottom", {6, 7}, {RimSide::Bottom, 7}},
                                           ExitCase{"Left", {3, 0}, {RimSide::Left, 3}},
                                           ExitCase{"Right", {1, 8}, {RimSide::Right, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PositionFacts, AnEscapedHeroStandsOnTheExitAndACaughtOneIsMissing) {
    const Dimensions dims = FromInterior(5, 5);
    Lattice board = Board(dims, {1, 2}, {3, 3}, {0, 2});
    At(board, Cell{1, 2}) = CellEmpty;
    At(board, Cell{0, 2}) = CellHero;
    PositionFacts facts = DescribePosition(board, dims);
    EXPECT_EQ(facts.hero, std::nullopt);
    EXPECT_EQ(facts.exit, (ExitPlace{RimSide::Top, 2}));

    board = Board(dims, {3, 3}, {3, 3}, {0, 2});  // the monster has landed on the hero
    facts = DescribePosition(board, dims);
    EXPECT_EQ(facts.hero, std::nullopt);
    EXPECT_EQ(facts.monster, (Place{3, 3}));
}

TEST(Surroundings, EachSideIsAWallTheExitTheMonsterOrOpen) {
    const Dimensions dims = FromInterior(5, 5);
    Lattice board = Board(dims, {1, 2}, {1, 3}, {0, 2});
    At(board, SlotBelow(Cell{1, 2})) = SlotWall;
    // Up, down, left, right: the exit above, the wall put below, open to the left, the monster to the right.
    EXPECT_EQ(SurroundingsOf(board, {1, 2}), (Surroundings{Beyond::Exit, Beyond::Wall, Beyond::Open, Beyond::Monster}));
    // The rim's walls stand around the corner cell.
    EXPECT_EQ(SurroundingsOf(board, {5, 5}), (Surroundings{Beyond::Open, Beyond::Wall, Beyond::Open, Beyond::Wall}));
}

}  // namespace
}  // namespace vg
