// The file format's worked example: read, written back byte for byte, and played to the exit.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace vg {
namespace {

// The labyrinth the example describes, built independently of the reader.
Lattice StatedBoard() {
    Lattice board{};
    BuildEmptyLabyrinth(board, Dimensions{7, 7});
    At(board, SlotBelow({0, 2})) = SlotOpen;  // the exit gap
    At(board, Cell{0, 2}) = CellExit;
    At(board, SlotRight({1, 1})) = SlotWall;
    At(board, SlotRight({1, 2})) = SlotWall;
    At(board, SlotBelow({2, 2})) = SlotWall;
    At(board, SlotBelow({3, 4})) = SlotWall;
    At(board, Cell{5, 1}) = CellHero;
    At(board, Cell{5, 5}) = CellMonster;
    return board;
}

using WorkedExample = test::GameTest;

TEST_F(WorkedExample, ReadingGivesTheStatedBoardAndSolution) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    EXPECT_EQ(game.Play().Dims(), (Dimensions{7, 7}));
    EXPECT_EQ(game.Play().StoredBoard(), StatedBoard());
    EXPECT_EQ(game.Play().Board(), StatedBoard());
    EXPECT_EQ(game.Record().Solution().Letters(), "UUURUU");
    EXPECT_EQ(game.Record().SolutionLength(), 6);
    EXPECT_TRUE(game.Record().HasSolution());
}

TEST_F(WorkedExample, WritingGivesTheSameBytes) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    window.saveNames.push_back(dir.File("copy.lbr"));
    game.Save1Click();
    EXPECT_EQ(test::ReadBytes(dir.File("copy.lbr")), test::ReadBytes(test::WorkedExamplePath()));
}

TEST_F(WorkedExample, PlayingTheRecordedSolutionEscapes) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    for (const MoveCode code : game.Record().Solution()) game.HeroStep(code);
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(CellAt({0, 2}), CellHero);
    // The monster came along the bottom row and up column 1, then stopped below the wall under (2, 2).
    EXPECT_EQ(CellAt({3, 2}), CellMonster);
}

}  // namespace
}  // namespace vg
