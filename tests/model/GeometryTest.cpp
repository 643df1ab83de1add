// The geometry vocabulary: the direction table, the rim walk, the gap finder and the piece counter.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/Boards.h"
#include "model/Geometry.h"
#include "model/PieceScans.h"

namespace vg {
namespace {

// By index into the table, whose entries DirectionOf must hand out themselves.
using DirectionTable = ::testing::TestWithParam<std::size_t>;

TEST_P(DirectionTable, EachMoveHasItsLetterKeyStepAndSlot) {
    const Direction& direction = Directions[GetParam()];
    const Cell cell{3, 4};
    EXPECT_EQ(&DirectionOf(direction.code), &direction) << "indexed by move code";
    EXPECT_EQ(MoveFromLetter(direction.letter), direction.code);
    EXPECT_EQ(MoveLetter(direction.code), direction.letter);
    EXPECT_EQ(MoveOfKey(direction.key), direction.code);
    if (direction.code == MovePass) {
        EXPECT_EQ(Neighbour(cell, direction.code), cell);
        return;
    }
    // The slot a move crosses lies halfway between the two cells on the lattice.
    const LatticePos from = PosOf(cell);
    const LatticePos to = PosOf(Neighbour(cell, direction.code));
    EXPECT_EQ(direction.slot(cell), (LatticePos{(from.row + to.row) / 2, (from.col + to.col) / 2}));
}

INSTANTIATE_TEST_SUITE_P(Moves, DirectionTable, ::testing::Range<std::size_t>(0, Directions.size()),
                         [](const auto& info) { return std::string(1, Directions[info.param].letter); });

TEST(DirectionLetters, NoOtherLetterOrKeyIsAMove) {
    EXPECT_EQ(MoveFromLetter('X'), std::nullopt);
    EXPECT_EQ(MoveOfKey(Key::Backspace), std::nullopt);
    EXPECT_EQ(MoveOfKey(Key::Enter), std::nullopt);
}

TEST(RimSlots, EveryNonCornerRingCellOnceWithTheSlotInFrontOfIt) {
    const Dimensions dims{4, 6};
    std::vector<RimSlot> visited;
    ForEachRimSlot(dims, [&visited](const RimSlot& rim) { visited.push_back(rim); });
    ASSERT_EQ(visited.size(), 2u * 2 + 2u * 4);
    // Rows first, left before right, then columns, top before bottom.
    EXPECT_EQ(visited[0].ring, (Cell{1, 0}));
    EXPECT_EQ(visited[1].ring, (Cell{1, 5}));
    EXPECT_EQ(visited[4].ring, (Cell{0, 1}));
    EXPECT_EQ(visited[5].ring, (Cell{3, 1}));
    for (const RimSlot& rim : visited) {
        EXPECT_TRUE(IsRingNonCorner(dims, rim.ring));
        EXPECT_EQ(GapOf(dims, rim.ring), rim.gap);
    }
}

TEST(RimSlots, AreTheBoundaryWallsOfAnEmptyLabyrinth) {
    const Dimensions dims{7, 7};
    Lattice board{};
    BuildEmptyLabyrinth(board, dims);
    int walls = 0;
    for (const auto& row : board) {
        for (const std::int32_t value : row) walls += value;
    }
    EXPECT_EQ(walls, 20);
    ForEachRimSlot(dims, [&board](const RimSlot& rim) { EXPECT_EQ(At(board, rim.gap), SlotWall); });
}

TEST(CountPieces, CountsTheWholeGridRingIncluded) {
    const Dimensions dims{5, 5};
    Lattice board{};
    At(board, Cell{0, 2}) = CellExit;
    At(board, Cell{1, 1}) = CellHero;
    At(board, Cell{3, 3}) = CellHero;
    At(board, Cell{4, 4}) = CellHero;  // a corner of the ring still counts
    EXPECT_EQ(CountPieces(board, dims, CellHero), 3);
    EXPECT_EQ(CountPieces(board, dims, CellExit), 1);
    EXPECT_EQ(CountPieces(board, dims, CellMonster), 0);
}

}  // namespace
}  // namespace vg
