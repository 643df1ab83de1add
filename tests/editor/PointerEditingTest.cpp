// Edit-mode presses: which slot or cell a pixel hits, wall toggles, and the placement of pieces and the exit; a
// press anywhere else, on the rim or at a post, only begins a stroke (StrokeTest.cpp).
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "editor/HitTest.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// The four corner squares share one value because a press in any of them hits no slot. Middle and
// Corner both give no slot, so the geometry test tells them apart by InCellMiddle alone.
enum class Region { Middle, Left, Right, Above, Below, Corner };

// The regions of a cell's 20 by 20 square, row by row as the editor's geometry lays them out.
struct RegionRow {
    Region region;
    // Here u counts pixels from the cell's left edge and v from its top, both 0 to 19. A plain
    // function pointer is enough because the lambdas capture nothing.
    bool (*contains)(int u, int v);
};

// The regions must cover the square without overlapping: 196 pixels for the middle, 48 each for
// left and right, 46 each for above and below, and 16 for the corners make 400. On the row v = 2
// the pixel u = 2 belongs to Left, u = 3 to 16 to Above and u = 17 to Right, so the side strips
// take the ends of that row.
const RegionRow RegionTable[] = {
    {Region::Middle, [](int u, int v) { return u >= 3 && u <= 16 && v >= 3 && v <= 16; }},
    {Region::Left, [](int u, int v) { return u <= 2 && v >= 2 && v <= 17; }},
    {Region::Right, [](int u, int v) { return u >= 17 && v >= 2 && v <= 17; }},
    {Region::Above, [](int u, int v) { return (v <= 1 && u >= 2 && u <= 17) || (v == 2 && u >= 3 && u <= 16); }},
    {Region::Below, [](int u, int v) { return (v >= 18 && u >= 2 && u <= 17) || (v == 17 && u >= 3 && u <= 16); }},
    {Region::Corner, [](int u, int v) { return (u <= 1 || u >= 18) && (v <= 1 || v >= 18); }},
};

// Middle and Corner fall to the default and give no slot, which is what HitTest must report there
// too.
std::optional<LatticePos> SlotOfRegion(Region region, Cell cell) {
    switch (region) {
    case Region::Left: return SlotLeft(cell);
    case Region::Right: return SlotRight(cell);
    case Region::Above: return SlotAbove(cell);
    case Region::Below: return SlotBelow(cell);
    default: return std::nullopt;
    }
}

TEST(HitTestGeometry, EveryOffsetOfACellFallsInExactlyOneRegionOfTheTable) {
    // Row and column differ, so a hit test that swapped x and y would name the wrong cell and
    // fail.
    const Cell cell{2, 3};
    for (int u = 0; u < 20; ++u) {
        for (int v = 0; v < 20; ++v) {
            std::optional<Region> region;
            int matches = 0;
            // The loop runs on after a match instead of breaking, so that overlapping regions are
            // counted as well as gaps.
            for (const RegionRow& row : RegionTable) {
                if (!row.contains(u, v)) continue;
                region = row.region;
                ++matches;
            }
            // This has to be an ASSERT: it leaves the test when no region matched, before the
            // empty optional is dereferenced below.
            ASSERT_EQ(matches, 1) << u << " " << v;
            const test::Pixel pixel = test::PixelIn(cell, u, v);
            const PressTarget target = HitTest(pixel.x, pixel.y);
            EXPECT_EQ(target.cell, cell) << u << " " << v;
            EXPECT_EQ(target.slot, SlotOfRegion(*region, cell)) << u << " " << v;
            EXPECT_EQ(InCellMiddle(pixel.x, pixel.y), region == Region::Middle) << u << " " << v;
        }
    }
}

TEST(HitTestGeometry, ThePixelLinesAtZeroBehaveLikeTheFirstPixelOfTheFirstCell) {
    for (int other = 0; other < 80; ++other) {
        const PressTarget atZero = HitTest(0, other);
        const PressTarget atOne = HitTest(1, other);
        EXPECT_EQ(atZero.cell, atOne.cell) << other;
        EXPECT_EQ(atZero.slot, atOne.slot) << other;
        EXPECT_EQ(HitTest(other, 0).cell, HitTest(other, 1).cell) << other;
        EXPECT_EQ(HitTest(other, 0).slot, HitTest(other, 1).slot) << other;
        EXPECT_EQ(InCellMiddle(0, other), InCellMiddle(1, other)) << other;
        EXPECT_EQ(InCellMiddle(other, 0), InCellMiddle(other, 1)) << other;
    }
    // The loop compares results with each other, so both could be wrong together; this pins one of
    // them to a known cell.
    EXPECT_EQ(HitTest(0, 10).cell, (Cell{0, 0}));
}

struct Change {
    // In lattice coordinates, where cell (r, c) sits at (2r + 1, 2c + 1) and the slots lie
    // between: ring cell (0, 4) is {1, 9} and the slot below it {2, 9}. An exit therefore needs
    // two changes, its cell and its gap.
    LatticePos pos;
    std::int32_t value;
};

struct PressCase {
    const char* name;
    EditTool tool;
    test::Pixel pixel;
    std::vector<Change> changes;  // to the new empty labyrinth
    // The repaints in the order they must come; an empty list demands that the press draws
    // nothing.
    Calls calls;
    // GoogleTest finds this friend by argument-dependent lookup and prints the name in place of
    // the bytes of the struct.
    friend void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }
};

// All on a new empty labyrinth of 5 rows by 8 columns: R = 7, C = 10, inner slots in lattice rows 3 to 11
// and lattice columns 3 to 17.
const PressCase PressCases[] = {
    {"LeftStripTogglesTheSlotOnTheLeft",
     ToolHero,
     test::PixelIn({2, 2}, 0, 10),
     {{{5, 4}, SlotWall}},
     {"RedrawWallSlot 5 4"}},
    {"RightStripTogglesTheSlotOnTheRight",
     ToolHero,
     test::PixelIn({2, 2}, 19, 10),
     {{{5, 6}, SlotWall}},
     {"RedrawWallSlot 5 6"}},
    {"TopStripTogglesTheSlotAbove",
     ToolHero,
     test::PixelIn({2, 2}, 10, 0),
     {{{4, 5}, SlotWall}},
     {"RedrawWallSlot 4 5"}},
    {"BottomStripTogglesTheSlotBelow",
     ToolHero,
     test::PixelIn({2, 2}, 10, 19),
     {{{6, 5}, SlotWall}},
     {"RedrawWallSlot 6 5"}},
    {"WhereStripsOverlapTheVerticalSlotWins", ToolHero, {43, 43}, {{{5, 4}, SlotWall}}, {"RedrawWallSlot 5 4"}},
    {"LastInnerVerticalSlot",
     ToolHero,
     test::PixelIn({5, 7}, 18, 10),
     {{{11, 16}, SlotWall}},
     {"RedrawWallSlot 11 16"}},
    {"LastInnerHorizontalSlot",
     ToolHero,
     test::PixelIn({4, 8}, 10, 18),
     {{{10, 17}, SlotWall}},
     {"RedrawWallSlot 10 17"}},
    {"TopBoundaryStripIsAimedAtTheRimNotTheCellBelowIt", ToolHero, {71, 21}, {}, {}},
    {"RightBoundaryStripLeavesTheInteriorCellAlone", ToolNone, test::PixelIn({5, 8}, 18, 10), {}, {}},
    {"BoundaryStripOnTheRingSideLeavesTheRingToTheHero", ToolHero, test::PixelIn({0, 3}, 10, 19), {}, {}},
    {"SlotBetweenRingCellsPlacesNoExit", ToolExit, test::PixelIn({0, 1}, 18, 10), {}, {}},
    {"OuterEdgeStripPlacesNoExit", ToolExit, test::PixelIn({0, 4}, 10, 0), {}, {}},
    {"ExitAtTheEdgeOfTheRingCellsMiddle",
     ToolExit,
     test::PixelIn({0, 4}, 3, 16),
     {{{1, 9}, CellExit}, {{2, 9}, SlotOpen}},
     {"RedrawCell 0 4", "RedrawWallSlot 2 9"}},
    {"TopLeftCornerSquareIsAimedAtThePost", ToolMonster, test::PixelIn({2, 2}, 0, 0), {}, {}},
    {"BottomRightCornerSquareIsAimedAtThePost", ToolMonster, test::PixelIn({2, 2}, 19, 19), {}, {}},
    {"MonsterAtTheFirstPixelOfTheMiddle",
     ToolMonster,
     test::PixelIn({2, 2}, 3, 3),
     {{{5, 5}, CellMonster}},
     {"RedrawCell 2 2"}},
    {"MonsterAtTheLastPixelOfTheMiddle",
     ToolMonster,
     test::PixelIn({2, 2}, 16, 16),
     {{{5, 5}, CellMonster}},
     {"RedrawCell 2 2"}},
    {"MonsterNotOnTheRing", ToolMonster, test::PixelIn({3, 9}, 10, 10), {}, {}},
    {"EmptyingNotOnTheRing", ToolNone, test::PixelIn({6, 4}, 10, 10), {}, {}},
    {"ExitNotInARingCorner", ToolExit, test::PixelIn({6, 9}, 10, 10), {}, {}},
    {"ExitNotInTheInterior", ToolExit, test::PixelIn({3, 4}, 10, 10), {}, {}},
    {"NothingOnThePaletteRow", ToolExit, test::PixelIn({7, 4}, 10, 10), {}, {}},
    {"NothingRightOfTheBoard", ToolHero, test::PixelIn({3, 10}, 10, 10), {}, {}},
};

// The TEST_F tests below share this fixture but have no parameter, so neither the constructor nor
// Press may call GetParam.
class PointerEditing : public test::GameTest, public ::testing::WithParamInterface<PressCase> {
protected:
    // The board is copied before any press as the baseline for the expected boards. Take then
    // discards the calls made by the setup, so that the tests see those of their own presses.
    PointerEditing() {
        game.StartNewLabyrinth(5, 8);
        empty = game.Play().Board();
        window.Take();
    }
    // The default offset (10, 10) lies in the middle region, so the press goes to the cell and its
    // piece and not to a wall.
    void Press(Cell cell, int u = 10, int v = 10) {
        const test::Pixel pixel = test::PixelIn(cell, u, v);
        game.EditAtPoint(pixel.x, pixel.y);
    }
    Lattice empty{};
};

// The whole lattice is compared, so a stray change anywhere fails the case. The stored board must
// still be empty: a press edits the working board without committing it.
TEST_P(PointerEditing, ChangesExactlyWhatThePressHitsAndRepaintsIt) {
    const PressCase& c = GetParam();
    // The calls are not taken again after this, so choosing a tool must itself record no call.
    game.SelectTool(c.tool);
    game.EditAtPoint(c.pixel.x, c.pixel.y);
    Lattice expected = empty;
    for (const Change& change : c.changes) At(expected, change.pos) = change.value;
    EXPECT_EQ(game.Play().Board(), expected);
    EXPECT_EQ(window.calls, c.calls);
    EXPECT_EQ(game.Play().StoredBoard(), empty);
}

// Each row of the table runs as a test with a fixture of its own, so no case sees the walls or
// pieces of another.
INSTANTIATE_TEST_SUITE_P(Cases, PointerEditing, ::testing::ValuesIn(PressCases), test::CaseName);

// Pixel (43, 43) is offset (2, 2) in cell (2, 2), which belongs to the left strip, hence slot (5,
// 4). The left button draws the wall and the right one takes it away. The unchanged board alone
// would also fit two ignored presses; the two repaints rule that out.
TEST_F(PointerEditing, TwoPressesOnAnInnerSlotLeaveItAsItWasAndEachRepaints) {
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        game.FormMouseDown(button, 43, 43);
    }
    EXPECT_EQ(game.Play().Board(), empty);
    EXPECT_EQ(window.calls, (Calls{"RedrawWallSlot 5 4", "RedrawWallSlot 5 4"}));
}

TEST_F(PointerEditing, ASecondPlacementMovesThePiece) {
    for (const auto& [tool, piece] : {std::pair{ToolHero, CellHero}, std::pair{ToolMonster, CellMonster}}) {
        SCOPED_TRACE(piece);
        game.SelectTool(tool);
        Press({2, 2});
        Press({4, 7});
        Press({4, 7});
        // The first press draws one cell. The second empties (2, 2) and then fills (4, 7). The
        // third empties and refills (4, 7), so pressing a piece's own cell with its tool leaves it
        // standing. That makes 1 + 2 + 2 calls.
        EXPECT_EQ(window.Take(),
                  (Calls{"RedrawCell 2 2", "RedrawCell 2 2", "RedrawCell 4 7", "RedrawCell 4 7", "RedrawCell 4 7"}));
        EXPECT_EQ(At(game.Play().Board(), Cell{2, 2}), CellEmpty);
        EXPECT_EQ(At(game.Play().Board(), Cell{4, 7}), piece);
        game.Edit1Click();  // back to the empty labyrinth for the other piece
        window.Take();
    }
}

TEST_F(PointerEditing, TheHeroPlacedOnTheMonstersCellRemovesTheMonster) {
    game.SelectTool(ToolMonster);
    Press({3, 3});
    game.SelectTool(ToolHero);
    Press({3, 3});
    EXPECT_EQ(At(game.Play().Board(), Cell{3, 3}), CellHero);
    // The search covers the whole grid, so the monster must be gone and not merely moved to
    // another cell.
    EXPECT_EQ(FindLast(game.Play().Board(), game.Play().Dims(), CellMonster, ScanArea::WholeGrid), std::nullopt);
}

TEST_F(PointerEditing, BeforeAnyToolIsChosenAPressOnTheHeroEmptiesItsCell) {
    Load(test::Drawing().Hero({2, 2}).Monster({5, 5}).Exit({0, 3}).Text());
    game.Edit1Click();
    window.Take();
    // With the hero's tool the same press would put the hero back, so the test first makes sure
    // that loading and entering Edit mode left no tool chosen.
    ASSERT_EQ(game.Editing().Tool(), ToolNone);
    Press({2, 2});
    EXPECT_EQ(window.calls, (Calls{"RedrawCell 2 2"}));
    EXPECT_EQ(FindLast(game.Play().Board(), game.Play().Dims(), CellHero, ScanArea::WholeGrid), std::nullopt);
}

// The two overloads keep the coordinate systems apart by type: a Cell is printed in board rows and
// columns, a slot in lattice ones.
std::string RedrawOf(Cell cell) { return "RedrawCell " + std::to_string(cell.row) + " " + std::to_string(cell.col); }
std::string RedrawOf(LatticePos slot) {
    return "RedrawWallSlot " + std::to_string(slot.row) + " " + std::to_string(slot.col);
}

struct ExitSide {
    const char* name;
    Cell ring;
    // The slot between the ring cell and the interior. For the bottom exit (6, 4), at lattice (13,
    // 9), that is the slot above, (12, 9); for the right one (3, 9), at (7, 19), it is the slot to
    // the left, (7, 18).
    LatticePos gap;
};

TEST_F(PointerEditing, TheExitOpensTheWallInFrontOfItOnEachSideAndClosesThePreviousOne) {
    const ExitSide sides[] = {
        {"Top", {0, 4}, {2, 9}}, {"Bottom", {6, 4}, {12, 9}}, {"Left", {3, 0}, {7, 2}}, {"Right", {3, 9}, {7, 18}}};
    game.SelectTool(ToolExit);
    const ExitSide* previous = nullptr;
    for (const ExitSide& side : sides) {
        SCOPED_TRACE(side.name);
        Press(side.ring);
        Calls expectedCalls;
        // The old exit's cell and gap are redrawn before the new ones. The first side has no
        // predecessor, so it expects two calls and the later sides four.
        if (previous) expectedCalls = {RedrawOf(previous->ring), RedrawOf(previous->gap)};
        expectedCalls.push_back(RedrawOf(side.ring));
        expectedCalls.push_back(RedrawOf(side.gap));
        EXPECT_EQ(window.Take(), expectedCalls);
        // Starting from the empty board each time means that the previous side's wall must be
        // closed again, not just its exit removed.
        Lattice expected = empty;
        At(expected, side.ring) = CellExit;
        At(expected, side.gap) = SlotOpen;
        EXPECT_EQ(game.Play().Board(), expected);
        // This points into the array, which outlives the loop. It relies on side being a
        // reference; a copy would be gone by the next pass.
        previous = &side;
    }
}

// The second press removes the exit with its gap and then places both again, so it does not work
// as a toggle. The four calls show that work, which the equal boards could not.
TEST_F(PointerEditing, PressingTheExitAgainClosesAndReopensItsWall) {
    game.SelectTool(ToolExit);
    Press({0, 3});
    const Lattice placed = game.Play().Board();
    window.Take();
    Press({0, 3});
    EXPECT_EQ(window.calls, (Calls{"RedrawCell 0 3", "RedrawWallSlot 2 7", "RedrawCell 0 3", "RedrawWallSlot 2 7"}));
    EXPECT_EQ(game.Play().Board(), placed);
}

TEST_F(PointerEditing, EveryEarlierExitIsClosedRowsOfTheSidesFirstThenColumns) {
    // A file may bring two exits; the editor removes both.
    Load(test::Drawing().Hero({2, 2}).Monster({5, 5}).Exit({0, 2}).Exit({3, 0}).Text());
    game.Edit1Click();
    game.SelectTool(ToolExit);
    window.Take();
    Press({6, 4});
    // The exit in the left column, (3, 0), is cleared before the one in the top row, (0, 2), and
    // the new exit is drawn last, each cell followed by its gap.
    EXPECT_EQ(window.calls, (Calls{"RedrawCell 3 0", "RedrawWallSlot 7 2", "RedrawCell 0 2", "RedrawWallSlot 2 5",
                                   "RedrawCell 6 4", "RedrawWallSlot 12 9"}));
    // The expected board is built from nothing instead of from the loaded one, so both old gaps,
    // (7, 2) and (2, 5), have to be walls again.
    EXPECT_EQ(test::UsedExtent(game.Play().Board(), game.Play().Dims()), [] {
        Lattice board{};
        BuildEmptyLabyrinth(board, Dimensions{7, 7});
        At(board, Cell{2, 2}) = CellHero;
        At(board, Cell{5, 5}) = CellMonster;
        At(board, Cell{6, 4}) = CellExit;
        At(board, SlotAbove({6, 4})) = SlotOpen;
        return board;
    }());
}

}  // namespace
}  // namespace vg
