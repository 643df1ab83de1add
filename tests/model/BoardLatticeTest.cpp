// The board lattice: empty labyrinths, the used extent, piece scans and the move list.
#include <gtest/gtest.h>

#include <random>

#include "GameFixture.h"
#include "model/Boards.h"
#include "model/MoveList.h"

namespace vg {
namespace {

// Pins down how a board is laid out in memory and how it is searched. Dimensions count the ring of
// border cells, so 7 by 7 is a 5 by 5 labyrinth; cell (r, c) sits at lattice position (2r + 1, 2c
// + 1), with the wall slots between cells. Boards are filled by hand or at random, passed to the
// model functions, and compared with exact values or with a slow reference scan. The final test
// instead starts a whole game and reads back the calls its recording front received.
int CountNonZero(const Lattice& lattice) {
    int count = 0;
    for (const auto& row : lattice)
        for (const std::int32_t value : row) count += value != 0;
    return count;
}

// Twenty is four sides of five interior cells each. The count together with the slot checks proves
// that there is a wall at each of these places and nowhere else.
TEST(EmptyLabyrinth, DefaultHasExactlyTheTwentyBoundaryWalls) {
    Lattice lattice{};
    BuildEmptyLabyrinth(lattice, Dimensions{7, 7});
    EXPECT_EQ(CountNonZero(lattice), 20);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(At(lattice, SlotBelow({0, k})), SlotWall) << k;
        EXPECT_EQ(At(lattice, SlotAbove({6, k})), SlotWall) << k;
        EXPECT_EQ(At(lattice, SlotRight({k, 0})), SlotWall) << k;
        EXPECT_EQ(At(lattice, SlotLeft({k, 6})), SlotWall) << k;
    }
    // A corner of the ring touches no interior cell, so none of its four slots carries a wall.
    for (const Cell corner : {Cell{0, 0}, Cell{0, 6}, Cell{6, 0}, Cell{6, 6}}) {
        for (const LatticePos slot : {SlotAbove(corner), SlotBelow(corner), SlotLeft(corner), SlotRight(corner)}) {
            EXPECT_EQ(At(lattice, slot), SlotOpen);
        }
    }
}

// The far ring cell has index 31, so the slot before it is at 2 * 31 = 62. Row 64 lies beyond the
// ring cell and must stay empty; a wall there would mean the ring was left out of the sum.
TEST(EmptyLabyrinth, LargestPutsTheFarWallsInLatticeRowAndColumn62) {
    Lattice lattice{};
    BuildEmptyLabyrinth(lattice, Dimensions{32, 32});
    EXPECT_EQ(CountNonZero(lattice), 4 * 30);
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(lattice[62][2 * k + 1], SlotWall);
        EXPECT_EQ(lattice[2 * k + 1][62], SlotWall);
        EXPECT_EQ(lattice[64][2 * k + 1], 0);
    }
}

// With 3 by 3 dimensions only lattice rows and columns 0 to 6 are used, yet the sevens in the rest
// of the table must go too. The one interior cell leaves exactly four walls.
TEST(EmptyLabyrinth, ClearsTheWholeTableEvenBeyondTheUsedExtent) {
    Lattice lattice{};
    for (auto& row : lattice) row.fill(7);
    BuildEmptyLabyrinth(lattice, Dimensions{3, 3});
    EXPECT_EQ(CountNonZero(lattice), 4);
}

TEST(UsedExtent, CommitAndRestoreCopyOnlyTheExtentOfTheCurrentDimensions) {
    Boards boards;
    boards.dims = Dimensions{7, 5};
    for (auto& row : boards.play) row.fill(1);
    boards.CommitBoard();
    for (int row = 0; row < LatticeSize; ++row) {
        for (int col = 0; col < LatticeSize; ++col) {
            // The extent includes its last slot line: 7 rows reach lattice row 14 and 5 columns
            // reach lattice column 10.
            const bool inside = row <= 14 && col <= 10;
            ASSERT_EQ(boards.stored[row][col], inside ? 1 : 0) << row << " " << col;
        }
    }
    // Shrinking leaves stale values outside the new extent; restoring copies only the extent.
    boards.dims = Dimensions{3, 3};
    // The stored board still holds ones from the larger commit. The extent is now 0 to 6, so
    // position (6, 6) gets its one back, while (7, 0) and (0, 7) keep the twos written here.
    for (auto& row : boards.play) row.fill(2);
    boards.RestoreBoard();
    EXPECT_EQ(boards.play[6][6], 1);
    EXPECT_EQ(boards.play[7][0], 2);
    EXPECT_EQ(boards.play[0][7], 2);
}

TEST(UsedExtent, RestoreRightAfterCommitChangesNothing) {
    Boards boards;
    BuildEmptyLabyrinth(boards.play, boards.dims);
    At(boards.play, Cell{2, 3}) = CellHero;
    boards.CommitBoard();
    const Lattice before = boards.play;
    boards.RestoreBoard();
    EXPECT_EQ(boards.play, before);
}

TEST(PieceScan, LastMatchInReadingOrderWins) {
    Lattice lattice{};
    const Dimensions dims{7, 7};
    At(lattice, Cell{2, 4}) = CellHero;
    At(lattice, Cell{3, 1}) = CellHero;
    At(lattice, Cell{3, 2}) = CellHero;
    // Three heroes match; (3, 2) wins because row 3 comes after row 2 and column 2 after column 1.
    // A code that is not on the board gives no cell.
    EXPECT_EQ(FindLast(lattice, dims, CellHero, ScanArea::Interior), (Cell{3, 2}));
    EXPECT_EQ(FindLast(lattice, dims, CellMonster, ScanArea::Interior), std::nullopt);
}

TEST(PieceScan, InteriorScanSkipsTheRingButTheWholeGridScanSeesIt) {
    Lattice lattice{};
    const Dimensions dims{7, 7};
    At(lattice, Cell{2, 2}) = CellHero;
    At(lattice, Cell{6, 3}) = CellHero;  // on the ring, as after an escape through the bottom
    EXPECT_EQ(FindLast(lattice, dims, CellHero, ScanArea::Interior), (Cell{2, 2}));
    EXPECT_EQ(FindLast(lattice, dims, CellHero, ScanArea::WholeGrid), (Cell{6, 3}));
}

// Valid cell indices for 5 by 5 run from 0 to 4, so a piece at (5, 5) is just outside even for the
// whole-grid scan.
TEST(PieceScan, StaysInsideTheDimensions) {
    Lattice lattice{};
    At(lattice, Cell{5, 5}) = CellMonster;
    EXPECT_EQ(FindLast(lattice, Dimensions{5, 5}, CellMonster, ScanArea::WholeGrid), std::nullopt);
}

// The plain forward scan that the fast one must agree with.
std::optional<Cell> ForwardScan(const Lattice& lattice, Dimensions dims, CellCode code, ScanArea area) {
    // The interior leaves out one ring cell on each side. With a dimension of 1 or 2 the interior
    // loop runs zero times and the result is empty.
    const int margin = area == ScanArea::Interior ? 1 : 0;
    std::optional<Cell> last;
    for (int row = margin; row < dims.rowCount - margin; ++row) {
        for (int col = margin; col < dims.colCount - margin; ++col) {
            // Each match overwrites the one before, which is what makes the last in reading order
            // win.
            if (At(lattice, Cell{row, col}) == code) last = Cell{row, col};
        }
    }
    return last;
}

// Random values everywhere, walls (1, like a hero's code) in every slot position included, and
// values beyond the dimensions, which the scans must not see.
TEST(PieceScan, AgreesWithAForwardScanOnRandomLattices) {
    // The fixed seed gives the engine the same number sequence on each run, so a failing round can
    // be replayed.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        Lattice lattice{};
        for (auto& row : lattice) {
            // Two draws in 41 give a non-zero value, so boards are sparse and some scans find
            // nothing. A round uses a single value, 1, 2 or 3 in turn.
            for (auto& value : row) value = std::uniform_int_distribution<int>(0, 40)(random) < 39 ? 0 : 1 + round % 3;
        }
        const Dimensions dims{std::uniform_int_distribution<int>(1, MaxRowCount)(random),
                              std::uniform_int_distribution<int>(1, MaxColCount)(random)};
        for (const ScanArea area : {ScanArea::Interior, ScanArea::WholeGrid}) {
            for (const CellCode code : {CellHero, CellMonster, CellExit}) {
                ASSERT_EQ(FindLast(lattice, dims, code, area), ForwardScan(lattice, dims, code, area)) << round;
            }
            // The combined search must agree with the single ones, for both scan areas.
            const Pieces pieces = FindPieces(lattice, dims, area);
            ASSERT_EQ(pieces.hero, ForwardScan(lattice, dims, CellHero, area)) << round;
            ASSERT_EQ(pieces.monster, ForwardScan(lattice, dims, CellMonster, area)) << round;
        }
    }
}

TEST(MoveListOps, AppendRemoveClearAndCount) {
    MoveList moves;
    // Removing from an empty list must leave it empty, not take the count below zero.
    moves.RemoveLastMove();
    EXPECT_EQ(moves.CountMoves(), 0);
    for (const MoveCode code : {MoveUp, MovePass, MoveRight}) moves.AppendMove(code);
    EXPECT_EQ(moves.Letters(), "UPR");
    moves.RemoveLastMove();
    EXPECT_EQ(moves.Letters(), "UP");
    EXPECT_EQ(moves.CountMoves(), 2);
    moves.ClearMoves();
    EXPECT_EQ(moves.CountMoves(), 0);
}

TEST(MoveListOps, LettersAndCodesMatchBothWays) {
    const std::pair<char, MoveCode> table[] = {
        {'U', MoveUp}, {'D', MoveDown}, {'L', MoveLeft}, {'R', MoveRight}, {'P', MovePass}};
    for (const auto& [letter, code] : table) {
        EXPECT_EQ(MoveLetter(code), letter);
        EXPECT_EQ(MoveFromLetter(letter), code);
    }
    // Letters are case-sensitive. The failure message prints the character as a number so that the
    // zero character is visible.
    for (const char other : {'u', 'X', ' ', '\0', 'p'}) EXPECT_EQ(MoveFromLetter(other), std::nullopt) << int(other);
}

TEST(StartUp, IsPlayOnAnEmptyFiveByFiveWithNothingToSaveOrShow) {
    test::RecordingFront fresh;
    test::DrivenGame game(fresh);
    game.Start();
    // The whole log is compared, so an extra call or a changed order fails as well.
    EXPECT_EQ(fresh.calls, (std::vector<std::string>{"Disable Save1", "Disable ShowSolution1", "RedrawBoard",
                                                     "Status 0 5x5", "Status 1 0", "Status 3 Play", "Status 2 no"}));
    EXPECT_EQ(game.Play().Dims(), (Dimensions{7, 7}));
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    // A length of -1 marks that no solution is recorded, which is distinct from a solution of zero
    // moves.
    EXPECT_EQ(game.Record().SolutionLength(), -1);
    EXPECT_FALSE(game.Record().HasSolution());
    EXPECT_FALSE(game.Record().LabyrinthStored());
    EXPECT_EQ(game.Record().Source(), FileSourceNone);
    EXPECT_EQ(game.Editing().Tool(), ToolNone);
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
    EXPECT_EQ(CountNonZero(game.Play().Board()), 20);
}

}  // namespace
}  // namespace vg
