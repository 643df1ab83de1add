// The editor from the keyboard: a cell cursor moved a cell at a time, the walls of its cell toggled, the pieces and
// the exit placed at it, each edit one step of undo.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "GameFixture.h"
#include "editor/Editor.h"
#include "files/LabyrinthText.h"
#include "model/Boards.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

std::string Describe(const EditRedraw& where) {
    if (const Cell* cell = std::get_if<Cell>(&where)) {
        return "Cell " + std::to_string(cell->row) + " " + std::to_string(cell->col);
    }
    const LatticePos slot = std::get<LatticePos>(where);
    return "Slot " + std::to_string(slot.row) + " " + std::to_string(slot.col);
}

// The worked example's labyrinth typed from the first interior cell: U, D, L and R move the cursor, u, d, l and r
// toggle the wall on that side of its cell, H, M and X place the hero, the monster and the exit.
constexpr std::string_view WorkedExampleKeys = "rRrXDdDRRdDDLLLHRRRRM";

// The editor on a new empty labyrinth; every redraw it asks for is kept.
class KeyboardEditing : public ::testing::Test {
protected:
    explicit KeyboardEditing(int interiorRows = 5, int interiorCols = 5) {
        Start(FromInterior(interiorRows, interiorCols));
    }
    void Start(Dimensions size) {
        dims = size;
        board = Lattice{};
        BuildEmptyLabyrinth(board, dims);
        editor.BeginEditing();
    }
    // One key; true when it was an edit rather than a cursor move.
    bool Type(char key) {
        switch (key) {
        case 'H': editor.ApplyToolAtCursor(board, dims, ToolHero, redraw); return true;
        case 'M': editor.ApplyToolAtCursor(board, dims, ToolMonster, redraw); return true;
        case 'X': editor.ApplyToolAtCursor(board, dims, ToolExit, redraw); return true;
        default: break;
        }
        const MoveCode direction = *MoveFromLetter(static_cast<char>(std::toupper(key)));
        if (std::isupper(key)) {
            editor.MoveCursor(board, dims, direction, redraw);
            return false;
        }
        editor.ToggleWallAtCursor(board, dims, direction, redraw);
        return true;
    }
    void Type(std::string_view keys) {
        for (const char key : keys) Type(key);
    }
    Cell Cursor() const { return editor.Cursor(board, dims); }
    Calls Take() { return std::exchange(calls, {}); }

    Editor editor;
    Lattice board{};
    Dimensions dims;
    Calls calls;
    RedrawEdit redraw = [this](const EditRedraw& where) { calls.push_back(Describe(where)); };
};

TEST_F(KeyboardEditing, BuildsTheWorkedExamplesLabyrinthWithCursorOperationsOnly) {
    Type(WorkedExampleKeys);
    const auto file = std::get<LabyrinthFile>(ParseLabyrinth(test::WorkedExample()));
    ASSERT_EQ(dims, file.dims);
    EXPECT_EQ(test::UsedExtent(board, dims), test::UsedExtent(file.board, file.dims));
    EXPECT_EQ(Cursor(), (Cell{5, 5}));
    EXPECT_EQ(editor.Tool(), ToolNone);  // the keys leave the palette's tool alone
}

TEST_F(KeyboardEditing, UndoTakesBackEachKeyboardEditAndRedoBringsItAgain) {
    std::vector<Lattice> boards{board};
    for (const char key : WorkedExampleKeys) {
        if (Type(key)) boards.push_back(board);
    }
    for (std::size_t step = boards.size() - 1; step > 0; --step) {
        EXPECT_EQ(editor.UndoEdit(board, dims, redraw), EditScope::Places);
        EXPECT_EQ(board, boards[step - 1]) << "undo to edit " << step - 1;
    }
    EXPECT_EQ(editor.UndoEdit(board, dims, redraw), EditScope::None);
    for (std::size_t step = 1; step < boards.size(); ++step) {
        editor.RedoEdit(board, dims, redraw);
        EXPECT_EQ(board, boards[step]) << "redo to edit " << step;
    }
}

TEST_F(KeyboardEditing, TheCursorStartsOnTheHerosCellOrTheFirstInteriorCell) {
    EXPECT_EQ(Cursor(), (Cell{1, 1}));
    // Until a key moves it, the cursor stands wherever the hero is put.
    editor.SelectTool(ToolHero);
    const test::Pixel middle = test::PixelIn({3, 4}, 10, 10);
    editor.EditAtPoint(board, dims, middle.x, middle.y, redraw);
    EXPECT_EQ(Cursor(), (Cell{3, 4}));
    Type("D");
    EXPECT_EQ(Cursor(), (Cell{4, 4}));
    Type("R");
    EXPECT_EQ(Cursor(), (Cell{4, 5}));
    editor.BeginEditing();
    EXPECT_EQ(Cursor(), (Cell{3, 4}));
}

TEST_F(KeyboardEditing, AnEditAtTheCursorKeepsItWhereItStood) {
    At(board, Cell{2, 2}) = CellHero;
    Type("M");  // the monster takes the hero's cell, where the cursor stays
    EXPECT_EQ(Cursor(), (Cell{2, 2}));
    EXPECT_EQ(At(board, Cell{2, 2}), CellMonster);
}

TEST_F(KeyboardEditing, TheCursorStaysInTheInteriorAndRedrawsTheCellsItLeavesAndEnters) {
    Type("UL");
    EXPECT_EQ(Take(), Calls{});
    EXPECT_EQ(Cursor(), (Cell{1, 1}));
    Type("R");
    EXPECT_EQ(Take(), (Calls{"Cell 1 1", "Cell 1 2"}));
    Type("DDDDDDDRRRRRRR");
    EXPECT_EQ(Cursor(), (Cell{5, 5}));
    Take();
    Type("DR");
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(KeyboardEditing, TheCursorIsHeldToTheInteriorOfTheBoardsSize) {
    Start(FromInterior(8, 8));
    Type("DDDDDDDRRRRRRR");
    ASSERT_EQ(Cursor(), (Cell{8, 8}));
    const Dimensions small = FromInterior(5, 5);
    ASSERT_TRUE(editor.Transform(
        board, dims, [small](const Lattice& b, Dimensions d) { return Resized(b, d, small); }, MessageId::EditResized));
    EXPECT_EQ(Cursor(), (Cell{5, 5}));
    Take();
    Type("U");
    EXPECT_EQ(Take(), (Calls{"Cell 5 5", "Cell 4 5"}));
    Type("d");
    EXPECT_EQ(At(board, LatticePos{10, 11}), SlotWall);
}

// The rim follows the rules of a press on it: it never changes, and nothing is drawn or kept for undo.
TEST_F(KeyboardEditing, TheWallsOfTheRimAreNeverToggled) {
    const Lattice empty = board;
    Type("ul");
    Type("DDDDRRRR");
    Take();
    Type("dr");
    EXPECT_EQ(board, empty);
    EXPECT_EQ(Take(), Calls{});
    EXPECT_EQ(editor.UndoEdit(board, dims, redraw), EditScope::None);
}

TEST_F(KeyboardEditing, AWallToggledTwiceIsTwoStepsAndEachIsDrawn) {
    Type("rr");
    EXPECT_EQ(At(board, LatticePos{3, 4}), SlotOpen);
    EXPECT_EQ(Take(), (Calls{"Slot 3 4", "Slot 3 4"}));
    editor.UndoEdit(board, dims, redraw);
    EXPECT_EQ(At(board, LatticePos{3, 4}), SlotWall);
}

// A key ends the stroke a press began, so that a drag after it draws nothing into the key's step of undo.
TEST_F(KeyboardEditing, AKeyboardEditEndsAStroke) {
    const test::Pixel wall = test::PixelIn({2, 1}, 19, 10);  // the wall right of (2, 1)
    editor.EditAtPoint(board, dims, wall.x, wall.y, redraw);
    const Lattice pressed = board;
    Type("r");  // the wall right of (1, 1)
    const Lattice toggled = board;
    EXPECT_FALSE(editor.DragTo(board, dims, wall.x, wall.y + 60, redraw));
    EXPECT_EQ(board, toggled);
    editor.UndoEdit(board, dims, redraw);
    EXPECT_EQ(board, pressed);
}

struct ExitCase {
    const char* name;
    Cell cursor;
    Cell ring;
};

// On a labyrinth of 7 interior rows by 5 columns: ring rows 0 and 8, ring columns 0 and 6.
const ExitCase ExitCases[] = {
    {"Top", {1, 3}, {0, 3}},
    {"Bottom", {7, 2}, {8, 2}},
    {"Left", {4, 1}, {4, 0}},
    {"Right", {3, 5}, {3, 6}},
    {"UpBeforeLeft", {1, 1}, {0, 1}},
    {"DownBeforeRight", {7, 5}, {8, 5}},
    {"LeftBeforeRight", {4, 3}, {4, 0}},
};

class ExitAtTheCursor : public KeyboardEditing, public ::testing::WithParamInterface<ExitCase> {
protected:
    ExitAtTheCursor() : KeyboardEditing(7, 5) {}
};

TEST_P(ExitAtTheCursor, GoesToTheNearestRingCellAsAPressThereWouldPutIt) {
    const ExitCase& c = GetParam();
    Type(std::string(static_cast<std::size_t>(c.cursor.row - 1), 'D') +
         std::string(static_cast<std::size_t>(c.cursor.col - 1), 'R'));
    ASSERT_EQ(Cursor(), c.cursor);
    Take();
    Lattice pressed = board;
    Editor pressing;
    pressing.SelectTool(ToolExit);
    const test::Pixel middle = test::PixelIn(c.ring, 10, 10);
    Calls pressCalls;
    pressing.EditAtPoint(pressed, dims, middle.x, middle.y,
                         [&pressCalls](const EditRedraw& where) { pressCalls.push_back(Describe(where)); });

    Type('X');
    EXPECT_EQ(At(board, c.ring), CellExit);
    EXPECT_EQ(board, pressed);
    EXPECT_EQ(Take(), pressCalls);
    EXPECT_EQ(Cursor(), c.cursor);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitAtTheCursor, ::testing::ValuesIn(ExitCases), test::CaseName);

// The session's cursor commands: in Edit mode only, each edit one step of undo and a new verdict.
class CursorCommands : public test::GameTest {};

TEST_F(CursorCommands, WorkInEditModeOnlyAndEachEditChangesTheVerdict) {
    const std::string path = Load(test::ReadBytes(test::WorkedExamplePath()));
    const test::GameSnapshot playing = test::TakeSnapshot(game);
    game.MoveEditCursor(MoveUp);
    game.ToggleWallAtCursor(MoveUp);
    game.PlaceAtCursor(ToolMonster);
    EXPECT_EQ(test::TakeSnapshot(game), playing);
    EXPECT_EQ(window.Take(), Calls{});

    game.Edit1Click();
    window.Take();
    const int verdicts = window.feedbackCount;
    game.MoveEditCursor(MoveUp);  // from the hero's cell (5, 1)
    EXPECT_EQ(window.Take(), (Calls{"RedrawCell 5 1", "RedrawCell 4 1"}));
    EXPECT_EQ(window.feedbackCount, verdicts) << "a move of the cursor is no edit";
    game.ToggleWallAtCursor(MoveRight);
    EXPECT_EQ(window.Take(), (Calls{"RedrawWallSlot 9 4"}));
    game.PlaceAtCursor(ToolHero);
    EXPECT_EQ(window.Take(), (Calls{"RedrawCell 5 1", "RedrawCell 4 1"}));
    EXPECT_EQ(window.feedbackCount, verdicts + 2);
    EXPECT_EQ(CellAt({4, 1}), CellHero);
    game.UndoEdit();
    game.UndoEdit();
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
}

}  // namespace
}  // namespace vg
