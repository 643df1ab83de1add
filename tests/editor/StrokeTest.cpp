// Drawing by dragging: a press on a wall begins a stroke that gives every inner slot it crosses the state that
// wall took, as one step of undo, and leaves the rim and the cells alone.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace vg {
namespace {

// A new 5 by 5 labyrinth in Edit mode; the lattice lines between cells run through pixels 20k and 20k + 1.
class Stroke : public test::GameTest {
protected:
    Stroke() {
        game.StartNewLabyrinth(5, 5);
        window.Take();
    }
    void Drag(test::Pixel from, std::initializer_list<test::Pixel> through) {
        game.FormMouseDown(MouseButton::Left, from.x, from.y);
        for (const test::Pixel pixel : through) game.FormMouseMove(pixel.x, pixel.y);
        game.FormMouseUp();
    }
    std::vector<LatticePos> Walls() const {
        std::vector<LatticePos> walls;
        for (int row = 3; row <= 11; ++row) {
            for (int col = 3; col <= 11; ++col) {
                if ((row + col) % 2 == 1 && At(game.Play().Board(), LatticePos{row, col}) == SlotWall) {
                    walls.push_back({row, col});
                }
            }
        }
        return walls;
    }
    const std::vector<LatticePos> ColumnLine{{3, 4}, {5, 4}, {7, 4}, {9, 4}};  // right of cells (1..4, 1)
};

TEST_F(Stroke, ADragAcrossFourSlotsDrawsFourWallsAsOneStepAndASecondDragErasesThem) {
    Drag({40, 31}, {{40, 50}, {41, 70}, {39, 91}});
    EXPECT_EQ(Walls(), ColumnLine);
    EXPECT_EQ(window.Feedback(), "no hero, no monster, no exit");

    game.UndoEdit();
    EXPECT_EQ(Walls(), std::vector<LatticePos>{});
    game.RedoEdit();
    EXPECT_EQ(Walls(), ColumnLine);

    Drag({40, 31}, {{40, 91}});  // one jump: every pixel of the way counts
    EXPECT_EQ(Walls(), std::vector<LatticePos>{});
    game.UndoEdit();
    EXPECT_EQ(Walls(), ColumnLine);
}

TEST_F(Stroke, EachWriteOfAStrokeIsDrawnOnceAndAnUnchangedSlotNotAtAll) {
    game.FormMouseDown(MouseButton::Left, 40, 31);
    window.Take();
    game.FormMouseMove(40, 35);  // still on the wall just drawn
    EXPECT_EQ(window.Take(), std::vector<std::string>{});
    game.FormMouseMove(40, 55);
    EXPECT_EQ(window.Take(), std::vector<std::string>{"RedrawWallSlot 5 4"});
}

// Three pixels below the line the press's own hit test would catch the crossing slots at every post.
TEST_F(Stroke, AStrokeAlongOneLineNeverCatchesTheLinesThatCrossIt) {
    Drag({50, 43}, {{110, 43}});
    EXPECT_EQ(Walls(), (std::vector<LatticePos>{{4, 5}, {4, 7}, {4, 9}, {4, 11}}));
}

TEST_F(Stroke, TheRimNeverChangesByAStroke) {
    Lattice expected = game.Play().Board();
    At(expected, LatticePos{3, 4}) = SlotWall;
    Drag({40, 31}, {{40, 21}, {130, 21}, {130, 130}, {10, 130}});  // up to the top wall and round the rim
    EXPECT_EQ(game.Play().Board(), expected);

    game.SelectTool(ToolExit);
    Drag({70, 10}, {{90, 10}, {110, 10}});  // a press on ring cell (0, 3), then along the ring
    EXPECT_EQ(At(game.Play().Board(), Cell{0, 3}), CellExit);
    EXPECT_EQ(CountPieces(game.Play().Board(), game.Play().Dims(), CellExit), 1);
}

TEST_F(Stroke, OnlyAPressOnAWallBeginsAStrokeAndTheReleaseEndsIt) {
    game.SelectTool(ToolHero);
    Drag({31, 31}, {{40, 31}, {40, 91}});  // the hero placed in (1, 1), then over the column line
    EXPECT_EQ(Walls(), std::vector<LatticePos>{});
    EXPECT_EQ(At(game.Play().Board(), Cell{1, 1}), CellHero);

    Drag({40, 31}, {});
    game.FormMouseMove(40, 91);
    EXPECT_EQ(Walls(), (std::vector<LatticePos>{{3, 4}}));
}

TEST_F(Stroke, OutsideEditModeTheDragDoesNothing) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    const test::GameSnapshot before = test::TakeSnapshot(game);
    game.FormMouseMove(40, 91);
    game.FormMouseUp();
    EXPECT_EQ(test::TakeSnapshot(game), before);
}

}  // namespace
}  // namespace vg
