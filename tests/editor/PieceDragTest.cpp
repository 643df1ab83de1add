// Pieces dragged with the pointer in Edit mode: the hero, the monster or the exit picked up by a press on its cell,
// whatever the tool, and put down on an empty cell (the exit along the rim), the whole drag one step of undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"

namespace vg {
namespace {

struct DragCase {
    const char* name;
    EditTool tool;
    Cell from;
    Cell pointedAt;  // where the drag ends
    Cell landing;    // where the piece stands then
};

class PieceDrag : public test::GameTest, public ::testing::WithParamInterface<DragCase> {
protected:
    PieceDrag() {
        Load(test::WorkedExample(), "example.lbr");
        game.Edit1Click();
        window.Take();
    }
    // Pressed in the middle of one cell and dragged through the middle of others, then released.
    Outcome Drag(Cell from, std::initializer_list<Cell> through) {
        const test::Pixel press = test::PixelIn(from, 9, 9);
        game.FormMouseDown(MouseButton::Left, press.x, press.y);
        Outcome last;
        for (const Cell cell : through) {
            const test::Pixel pixel = test::PixelIn(cell, 9, 9);
            last = game.FormMouseMove(pixel.x, pixel.y);
        }
        game.FormMouseUp();
        return last;
    }
};

TEST_P(PieceDrag, MovesThePieceInOneStepOfUndo) {
    const DragCase& drag = GetParam();
    game.SelectTool(drag.tool);
    const Lattice before = game.Play().Board();
    const std::int32_t piece = CellAt(drag.from);
    const Outcome moved = Drag(drag.from, {{drag.from.row, drag.from.col}, drag.pointedAt});
    EXPECT_TRUE(moved.Has<VerdictChanged>());
    EXPECT_EQ(CellAt(drag.landing), piece);
    EXPECT_EQ(CellAt(drag.from), CellEmpty);
    EXPECT_EQ(CountPieces(game.Play().Board(), game.Play().Dims(), static_cast<CellCode>(piece)), 1);

    game.UndoEdit();
    EXPECT_EQ(game.Play().Board(), before);
    EXPECT_FALSE(game.Editing().CanUndo());
    game.RedoEdit();
    EXPECT_EQ(CellAt(drag.landing), piece);
}

const DragCase DragCases[] = {
    // The press's own edit (the hero emptied, the monster put over it) is put back first.
    {"HeroWithTheEmptyingTool", ToolNone, {5, 1}, {2, 3}, {2, 3}},
    {"HeroWithTheMonsterTool", ToolMonster, {5, 1}, {4, 2}, {4, 2}},
    {"MonsterWithTheHeroTool", ToolHero, {5, 5}, {1, 5}, {1, 5}},
    {"ExitAlongTheTopRim", ToolExit, {0, 2}, {0, 4}, {0, 4}},
    {"ExitToTheRimNearestAnInnerCell", ToolHero, {0, 2}, {2, 5}, {2, 6}},
    {"ExitOffTheBoardToTheRimBelow", ToolNone, {0, 2}, {9, 3}, {6, 3}},
};

INSTANTIATE_TEST_SUITE_P(Pieces, PieceDrag, ::testing::ValuesIn(DragCases), test::CaseName);

TEST_F(PieceDrag, TheExitTakesItsGapAlong) {
    Drag({0, 2}, {{0, 4}});
    EXPECT_EQ(At(game.Play().Board(), SlotBelow({0, 2})), SlotWall);
    EXPECT_EQ(At(game.Play().Board(), SlotBelow({0, 4})), SlotOpen);
}

TEST_F(PieceDrag, AnOccupiedCellOrACornerIsPassedOverAndADragBackIsNoEdit) {
    game.SelectTool(ToolHero);
    const Lattice before = game.Play().Board();
    Drag({5, 1}, {{5, 5}});  // the monster's cell
    EXPECT_EQ(game.Play().Board(), before);
    Drag({5, 1}, {{4, 1}, {3, 1}, {5, 1}});
    EXPECT_EQ(game.Play().Board(), before);
    EXPECT_FALSE(game.Editing().CanUndo());

    Drag({0, 2}, {{6, 6}});  // a corner: the exit goes beside it on the bottom row, the first of two as near
    EXPECT_EQ(CellAt({6, 5}), CellExit);
}

TEST_F(PieceDrag, APressOnAnEmptyCellDragsNothing) {
    game.SelectTool(ToolMonster);
    Drag({3, 3}, {{3, 4}, {2, 4}});
    EXPECT_EQ(CellAt({3, 3}), CellMonster);
    EXPECT_EQ(CellAt({3, 4}), CellEmpty);
    EXPECT_EQ(CellAt({2, 4}), CellEmpty);
}

}  // namespace
}  // namespace vg
