// The editor's whole-board edits on a small labyrinth, each against a file drawn by hand, and what a reflection
// or a turn must keep.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "editor/BoardTransforms.h"
#include "solver/Solver.h"

namespace vg {
namespace {

std::string EditsFile(const std::string& name) { return std::string(VG_TEST_DATA) + "/edits/" + name + ".lbr"; }

// A helper that returns a value can't use ASSERT, so a failed parse is recorded with its path
// first, and std::get then throws and ends the test.
LabyrinthFile Read(const std::string& path) {
    auto parsed = ParseLabyrinth(test::ReadBytes(path));
    EXPECT_TRUE(std::holds_alternative<LabyrinthFile>(parsed)) << path;
    return std::get<LabyrinthFile>(parsed);
}

std::string Text(const ShapedBoard& shaped) { return FormatLabyrinth(shaped.board, shaped.dims, nullptr); }

using Transform = std::function<ShapedBoard(const Lattice&, Dimensions)>;

// Binds the target size so that a resize has the same signature as the other edits. The size is
// captured by value because the returned function outlives this call.
Transform ResizedTo(int interiorRows, int interiorCols) {
    return [to = FromInterior(interiorRows, interiorCols)](const Lattice& board, Dimensions from) {
        return Resized(board, from, to);
    };
}

// Both from and expected are base names for EditsFile, so one case's drawn result can serve as
// another's start, as mirrored-top-bottom does.
struct TransformCase {
    const char* name;
    const char* from;
    Transform transform;
    const char* expected;
};

// start.lbr: 3 rows of 4, the hero at (1, 1), the monster at (3, 1), the exit at the top, four inner walls.
const TransformCase TransformCases[] = {
    {"ClearInnerWalls", "start", WithoutInnerWalls, "cleared"},
    {"MirrorLeftRight", "start", MirroredLeftRight, "mirrored-left-right"},
    {"MirrorTopBottom", "start", MirroredTopBottom, "mirrored-top-bottom"},
    {"TurnQuarterClockwise", "start", TurnedQuarter, "turned"},
    {"GrowKeepsTheTopExitAndOpensTheOldRim", "start", ResizedTo(5, 5), "resized-5x5"},
    {"ShrinkDropsWhatNoLongerFitsAndMovesTheExitAlongItsSide", "start", ResizedTo(3, 2), "resized-3x2"},
    {"GrowTakesTheBottomExitDown", "mirrored-top-bottom", ResizedTo(5, 5), "mirrored-top-bottom-resized-5x5"},
};

class BoardTransforms : public ::testing::TestWithParam<TransformCase> {};

TEST_P(BoardTransforms, GiveTheLabyrinthDrawnByHand) {
    const TransformCase& c = GetParam();
    const LabyrinthFile from = Read(EditsFile(c.from));
    // The expected file is compared as raw bytes without parsing, so it must match the formatter's
    // output down to spacing and line ends.
    EXPECT_EQ(Text(c.transform(from.board, from.dims)), test::ReadBytes(EditsFile(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Edits, BoardTransforms, ::testing::ValuesIn(TransformCases), test::CaseName);

// The monster's rule closes each distance whichever way it runs, so a reflection keeps every escape.
TEST(BoardTransformProperties, ReflectionsKeepTheShortestEscapeAndTwiceGiveTheLabyrinthBack) {
    for (const std::string& path : {test::WorkedExamplePath(), EditsFile("start"), EditsFile("turned")}) {
        const LabyrinthFile file = Read(path);
        const SolverOutcome original = SolveBoard(file.board, file.dims);
        for (const Transform& mirror : {Transform(MirroredLeftRight), Transform(MirroredTopBottom)}) {
            const ShapedBoard once = mirror(file.board, file.dims);
            const SolverOutcome mirrored = SolveBoard(once.board, once.dims);
            EXPECT_EQ(mirrored.escaped, original.escaped) << path;
            // Only the number of moves is compared, because a reflected escape swaps left with
            // right or up with down and its letters differ.
            EXPECT_EQ(mirrored.path.CountMoves(), original.path.CountMoves()) << path;
            const ShapedBoard twice = mirror(once.board, once.dims);
            EXPECT_EQ(Text(twice), Text({file.board, file.dims})) << path;
        }
    }
}

TEST(BoardTransformProperties, FourQuarterTurnsAndAResizeToTheSameSizeGiveTheLabyrinthBack) {
    for (const std::string& path : {test::WorkedExamplePath(), EditsFile("start")}) {
        const LabyrinthFile file = Read(path);
        ShapedBoard turned{file.board, file.dims};
        // Each turn swaps the row and column counts, so the dimensions must travel with the board:
        // 3 by 4 becomes 4 by 3, then 3 by 4 again.
        for (int turn = 0; turn < 4; ++turn) turned = TurnedQuarter(turned.board, turned.dims);
        EXPECT_EQ(Text(turned), Text({file.board, file.dims})) << path;
        EXPECT_EQ(Text(Resized(file.board, file.dims, file.dims)), Text({file.board, file.dims})) << path;
    }
}

// What lies beyond a board's used extent, left by a larger labyrinth before it, never reaches the result.
TEST(BoardTransformProperties, NothingBeyondTheUsedExtentLeaksIn) {
    const LabyrinthFile file = Read(EditsFile("start"));
    Lattice stale = file.board;
    for (int row = 0; row < LatticeSize; ++row) {
        for (int col = 0; col < LatticeSize; ++col) {
            // Cell row r lies at lattice row 2r + 1 with its lower wall slot at 2r + 2, so the
            // last used row is 2 * rowCount. With the ring, start is 5 by 6: rows past 10 and
            // columns past 12 are filled.
            if (row > 2 * file.dims.rowCount || col > 2 * file.dims.colCount) stale[row][col] = 7;
        }
    }
    // The list needs a single element type, hence the explicit Transform around plain functions.
    // Growing to 6 by 7 uses lattice rows up to 16 and columns up to 18, so it takes in places
    // that were just filled.
    for (const Transform& transform : {Transform(WithoutInnerWalls), Transform(MirroredLeftRight),
                                       Transform(MirroredTopBottom), Transform(TurnedQuarter), ResizedTo(6, 7)}) {
        const ShapedBoard clean = transform(file.board, file.dims);
        const ShapedBoard fromStale = transform(stale, file.dims);
        // Only the result's own used extent is compared; what a transform leaves outside it is not
        // checked.
        EXPECT_EQ(test::UsedExtent(fromStale.board, fromStale.dims), test::UsedExtent(clean.board, clean.dims));
    }
}

}  // namespace
}  // namespace vg
