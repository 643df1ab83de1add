// Drawing by dragging: a press on a wall, on the rim or at a post begins a stroke along one wall line that gives
// every inner slot it passes one state, as one step of undo, and leaves the rim and the cells alone; the line holds
// through a hand's wobble and follows a turn of more than half a cell, at every zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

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
    void Drag(test::Pixel from, const std::vector<test::Pixel>& through) {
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

TEST_F(Stroke, AStrokeFromTheRimTakesItsStateFromTheFirstWallItMeets) {
    Load(test::Drawing().Wall({3, 4}).Wall({5, 4}).Wall({9, 4}).Text());
    game.Edit1Click();
    const Lattice drawn = game.Play().Board();
    Drag({41, 21}, {{41, 60}, {41, 95}});  // from the corner at the top rim's post, down the line right of column 1
    EXPECT_EQ(Walls(), std::vector<LatticePos>{});
    game.UndoEdit();
    EXPECT_EQ(game.Play().Board(), drawn);
    Drag({41, 21}, {{41, 95}});
    Drag({41, 21}, {{41, 95}});  // from an open first wall the stroke draws
    EXPECT_EQ(Walls(), ColumnLine);
}

// A press at a post toggles the wall on its side of the strips' overlap; a stroke that sets off the other way puts
// it back, and if it then draws nothing it leaves no step of undo behind.
TEST_F(Stroke, APressedWallTheStrokeDoesNotFollowIsPutBackWithoutAStepOfItsOwn) {
    game.SelectTool(ToolHero);
    game.EditAtPoint(71, 71);
    const Lattice withHero = game.Play().Board();
    window.Take();
    Drag({43, 23}, {{50, 23}, {110, 23}});  // at the post right of (1, 1): the wall below it, then along the rim
    EXPECT_EQ(game.Play().Board(), withHero);
    EXPECT_EQ(window.Take(), (std::vector<std::string>{"RedrawWallSlot 3 4", "RedrawWallSlot 3 4"}));
    game.UndoEdit();
    EXPECT_EQ(At(game.Play().Board(), Cell{3, 3}), CellEmpty);
}

// Where the window's pointer lands on the board at a zoom: each board pixel is a square of `zoom` screen pixels
// from the canvas's corner.
int BoardPixelAt(int screen, int zoom) { return screen / zoom; }

struct StartCase {
    const char* name;
    double x;  // the point aimed at, in board pixels; a post lies half-way between two pixels
    double y;
    test::Pixel drag;  // in board pixels
    std::vector<LatticePos> walls;
    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
};

// All on the new 5 by 5 labyrinth: lines 1 and 6 are the boundary walls, 0 and 7 the ring's outer edge.
const StartCase StartCases[] = {
    {"InnerPostRightward", 40.5, 40.5, {60, 0}, {{4, 5}, {4, 7}, {4, 9}}},
    {"InnerPostDownward", 40.5, 40.5, {0, 60}, {{5, 4}, {7, 4}, {9, 4}}},
    {"InnerPostLeftward", 80.5, 60.5, {-60, 0}, {{6, 3}, {6, 5}, {6, 7}}},
    {"InnerPostUpward", 60.5, 80.5, {0, -60}, {{3, 6}, {5, 6}, {7, 6}}},
    {"TopRimPostDownward", 60.5, 20.5, {0, 60}, {{3, 6}, {5, 6}, {7, 6}}},
    {"LeftRimPostRightward", 20.5, 40.5, {60, 0}, {{4, 3}, {4, 5}, {4, 7}}},
    {"BottomRimPostUpward", 40.5, 120.5, {0, -60}, {{7, 4}, {9, 4}, {11, 4}}},
    {"RightRimPostLeftward", 120.5, 60.5, {-60, 0}, {{6, 7}, {6, 9}, {6, 11}}},
    {"RingEdgeBetweenRingCellsInward", 10, 40.5, {70, 0}, {{4, 3}, {4, 5}, {4, 7}}},
    {"TopRimMiddleOfASlotAlongTheRim", 70, 20.5, {60, 0}, {}},
};

class StrokeStart : public Stroke, public ::testing::WithParamInterface<std::tuple<int, StartCase>> {};

// Every press within 2.5 screen pixels of the point, whatever the strips and corners under it, draws the same line.
TEST_P(StrokeStart, APressOnTheRimOrAtAPostDrawsTheLineTheDragFollows) {
    const auto& [zoom, c] = GetParam();
    game.SelectTool(ToolHero);
    const auto screen = [zoom = zoom](double board) { return static_cast<int>(zoom * (board + 0.5)); };
    for (int dx = -3; dx <= 2; ++dx) {
        for (int dy = -3; dy <= 2; ++dy) {
            game.StartNewLabyrinth(5, 5);
            Lattice expected = game.Play().Board();
            for (const LatticePos wall : c.walls) At(expected, wall) = SlotWall;
            const test::Pixel press{screen(c.x) + dx, screen(c.y) + dy};
            std::vector<test::Pixel> through;
            for (int step = 1; step <= 20; ++step) {
                const int sx = press.x + zoom * c.drag.x * step / 20;
                const int sy = press.y + zoom * c.drag.y * step / 20;
                through.push_back({BoardPixelAt(sx, zoom), BoardPixelAt(sy, zoom)});
            }
            Drag({BoardPixelAt(press.x, zoom), BoardPixelAt(press.y, zoom)}, through);
            EXPECT_EQ(game.Play().Board(), expected) << "screen pixel " << press.x << ", " << press.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, StrokeStart,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::ValuesIn(StartCases)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + "AtZoom" +
                                    std::to_string(std::get<0>(info.param));
                         });

// A hand's line at zoom 1: it wanders up to 3 px either side of the wall line, zigzagging at a slope of one pixel
// across for every `run` along, and starts on the strip at `start` px from the line.
struct Wobble {
    int run;
    int start;
};

std::vector<test::Pixel> WobblingLine(int line, int from, int to, Wobble wobble, bool vertical) {
    std::vector<test::Pixel> pixels;
    int across = wobble.start;
    int heading = 1;
    for (int along = from; along <= to; ++along) {
        if ((along - from) % wobble.run == 0) {
            if (across + heading > 3 || across + heading < -3) heading = -heading;
            across += heading;
        }
        const int off = line + across;
        pixels.push_back(vertical ? test::Pixel{off, along} : test::Pixel{along, off});
    }
    return pixels;
}

class WobblingStroke : public test::GameTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(WobblingStroke, GivesOneStraightLineOfEighteenWalls) {
    const auto& [vertical, run] = GetParam();
    for (int start = -2; start <= 2; ++start) {
        game.StartNewLabyrinth(20, 20);
        Lattice expected = game.Play().Board();
        for (int cell = 1; cell <= 18; ++cell) {
            At(expected, vertical ? LatticePos{2 * cell + 1, 10} : LatticePos{10, 2 * cell + 1}) = SlotWall;
        }
        // Along line 5, between pixels 100 and 101, from the middle of cell 1 to that of cell 18.
        const std::vector<test::Pixel> pixels = WobblingLine(100, 28, 372, {run, start}, vertical);
        game.FormMouseDown(MouseButton::Left, pixels.front().x, pixels.front().y);
        for (const test::Pixel pixel : pixels) game.FormMouseMove(pixel.x, pixel.y);
        game.FormMouseUp();
        EXPECT_EQ(game.Play().Board(), expected) << "starting " << start << " px off";
        game.UndoEdit();
        EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard()) << "starting " << start << " px off";
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, WobblingStroke, ::testing::Combine(::testing::Bool(), ::testing::Values(1, 2, 4)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Vertical" : "Horizontal") + "OneAcrossPer" +
                                    std::to_string(std::get<1>(info.param)) + "Along";
                         });

struct PathCase {
    const char* name;
    test::Pixel press;
    std::vector<test::Pixel> through;
    std::vector<LatticePos> walls;
    friend void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }
};

const PathCase PathCases[] = {
    {"DownThenRightAtAPost",
     {40, 31},
     {{40, 95}, {110, 95}},
     {{3, 4}, {5, 4}, {7, 4}, {9, 4}, {10, 5}, {10, 7}, {10, 9}, {10, 11}}},
    {"RightThenUpAtAPost",
     {50, 101},
     {{110, 101}, {110, 30}},
     {{3, 10}, {5, 10}, {7, 10}, {9, 10}, {10, 5}, {10, 7}, {10, 9}, {10, 11}}},
    {"StrayingNinePixelsEitherSideStaysOnTheLine",
     {40, 31},
     {{49, 50}, {32, 70}, {40, 91}},
     {{3, 4}, {5, 4}, {7, 4}, {9, 4}}},
    {"StrayingElevenPixelsTurnsAndTurnsBack",
     {40, 31},
     {{40, 50}, {51, 52}, {51, 91}},
     {{3, 4}, {5, 4}, {6, 5}, {7, 6}, {9, 6}}},  // down, along the next row line, down the next column
    {"StoppingFourPixelsPastAPostAddsNothingBeyondIt", {40, 31}, {{40, 84}}, {{3, 4}, {5, 4}, {7, 4}}},
    {"AFirstJerkOfFivePixelsDownDoesNotChooseTheLine",
     {42, 41},
     {{43, 46}, {110, 46}},
     {{4, 5}, {4, 7}, {4, 9}, {4, 11}}},
    {"ADiagonalStartWaitsForAPixelThatTells", {50, 41}, {{56, 47}, {110, 47}}, {{4, 5}, {4, 7}, {4, 9}, {4, 11}}},
};

class StrokePathCases : public Stroke, public ::testing::WithParamInterface<PathCase> {};

TEST_P(StrokePathCases, DrawsTheWallsOfTheLinesItFollows) {
    const PathCase& c = GetParam();
    Drag(c.press, c.through);
    std::vector<LatticePos> expected = c.walls;
    std::sort(expected.begin(), expected.end(),
              [](LatticePos a, LatticePos b) { return std::tie(a.row, a.col) < std::tie(b.row, b.col); });
    EXPECT_EQ(Walls(), expected);
}

INSTANTIATE_TEST_SUITE_P(Turns, StrokePathCases, ::testing::ValuesIn(PathCases), test::CaseName);

}  // namespace
}  // namespace vg
