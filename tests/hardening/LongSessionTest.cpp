// A long seeded session on one 30 by 30 labyrinth: play, undo, restart, edit, save and read, with the
// game's invariants checked after every input. Leaks show up in the sanitizer build.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "DrivenGame.h"
#include "MoveModel.h"
#include "RecordingFront.h"
#include "ScratchDir.h"
#include "editor/HitTest.h"
#include "session/Game.h"

namespace vg {
namespace {

constexpr int Inputs = 100000;
constexpr int Interior = 30;

int CountInInterior(const Lattice& board, Dimensions dims, CellCode piece) {
    int count = 0;
    for (int row = 1; row <= dims.rowCount - 2; ++row) {
        for (int col = 1; col <= dims.colCount - 2; ++col) count += At(board, Cell{row, col}) == piece;
    }
    return count;
}

class LongSession : public ::testing::Test {
protected:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    int PickInterior() { return 1 + Pick(Interior); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // Cell (i, j) covers client pixels 20j+1 to 20j+20 across; its last pixels are the edge strip.
    void ClickCell(Cell cell) { game.EditAtPoint(PixelOf(cell.col) + 10, PixelOf(cell.row) + 10); }
    void ClickRightEdge(Cell cell) { game.EditAtPoint(PixelOf(cell.col) + 19, PixelOf(cell.row) + 10); }
    void ClickBottomEdge(Cell cell) { game.EditAtPoint(PixelOf(cell.col) + 10, PixelOf(cell.row) + 19); }
    static int PixelOf(int index) { return CellPitch * index + 1; }

    // Toggles the inner wall to the right of or below an interior cell that has a neighbour there.
    void ToggleInnerWall() {
        const Cell cell{1 + Pick(Interior - 1), 1 + Pick(Interior - 1)};
        if (Chance(50))
            ClickRightEdge(cell);
        else
            ClickBottomEdge(cell);
    }

    // Places the hero or the monster on an empty interior cell, so that neither replaces the other.
    void MovePieceTo(EditTool tool) {
        Cell cell{PickInterior(), PickInterior()};
        while (At(game.Play().Board(), cell) != CellEmpty) cell = {PickInterior(), PickInterior()};
        game.SelectTool(tool);
        ClickCell(cell);
    }

    void MoveExit() {
        const int along = PickInterior();
        const int side = Pick(4);
        const Cell ring = side == 0   ? Cell{0, along}
                          : side == 1 ? Cell{Interior + 1, along}
                          : side == 2 ? Cell{along, 0}
                                      : Cell{along, Interior + 1};
        game.SelectTool(ToolExit);
        ClickCell(ring);
    }

    // Edit, a few changes, OK: the new labyrinth is committed and play starts from it.
    void EditTheLabyrinth(int changes) {
        game.Edit1Click();
        for (int change = 0; change < changes; ++change) {
            switch (Pick(4)) {
            case 0: MovePieceTo(ToolHero); break;
            case 1: MovePieceTo(ToolMonster); break;
            case 2: MoveExit(); break;
            default: ToggleInnerWall(); break;
            }
        }
        window.okCancelAnswers = {true};  // a labyrinth without an escape is played all the same
        game.OKButtonClick();
        ASSERT_EQ(game.Play().Mode(), ModePlay) << "OK refused the edit";
        stored = game.Play().StoredBoard();
        model.Clear();
    }

    // A 30 by 30 labyrinth drawn in the editor with about a third of its inner walls set.
    void DrawTheLabyrinth() {
        game.StartNewLabyrinth(Interior, Interior);
        for (int row = 1; row <= Interior; ++row) {
            for (int col = 1; col <= Interior; ++col) {
                if (col < Interior && Chance(33)) ClickRightEdge({row, col});
                if (row < Interior && Chance(33)) ClickBottomEdge({row, col});
            }
        }
        game.SelectTool(ToolHero);
        ClickCell({Interior, 1});
        game.SelectTool(ToolMonster);
        ClickCell({1, Interior});
        MoveExit();
        window.okCancelAnswers = {true};
        game.OKButtonClick();
        ASSERT_EQ(game.Play().Mode(), ModePlay);
        stored = game.Play().StoredBoard();
    }

    void Save() {
        window.saveNames = {fileName};
        ASSERT_TRUE(game.SaveLabyrinth(game.Record().LabyrinthStored() ? SaveChoice::CurrentName : SaveChoice::AskName)
                        .Has<LabyrinthWritten>());
        saved = stored;
    }

    void Read() {
        ASSERT_TRUE(game.LoadLabyrinth(fileName).Has<LabyrinthBegun>());
        ASSERT_EQ(game.Play().Dims(), (Dimensions{Interior + 2, Interior + 2}));
        EXPECT_EQ(game.Play().StoredBoard(), saved) << "the file read is not the labyrinth saved";
        stored = game.Play().StoredBoard();
        model.Clear();
    }

    // A key, with an escape's prompt answered at random; an accepted escape becomes the solution and
    // is written to the file, which leaves the history empty.
    void Press(Key key) {
        const bool accept = Chance(50);
        window.okCancelAnswers = {accept};
        window.saveNames = {fileName};
        model.Press(game, key);
        const bool prompted = window.okCancelAnswers.empty();
        window.okCancelAnswers.clear();
        if (!prompted || !accept) return;
        EXPECT_TRUE(game.Play().History().CountMoves() == 0 && game.Record().HasSolution())
            << "an accepted escape is not recorded";
        saved = stored;
        model.Clear();
    }

    void OneInput() {
        constexpr Key Steps[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space};
        const int choice = Pick(1000);
        if (choice < 30) return EditTheLabyrinth(1 + Pick(3));
        if (choice < 40) return Save();
        if (choice < 50) return Read();
        if (choice < 60 && game.Record().HasSolution()) return game.ShowSolution1Click(), void();
        if (choice < 80) return Press(Key::Enter);
        if (choice < 180) return Press(Key::Backspace);
        Press(Steps[Pick(5)]);
    }

    void CheckInvariants(int input) {
        const Dimensions dims = game.Play().Dims();
        ASSERT_LE(CountInInterior(game.Play().Board(), dims, CellHero), 1) << "input " << input;
        ASSERT_LE(CountInInterior(game.Play().Board(), dims, CellMonster), 1) << "input " << input;
        ASSERT_EQ(game.Play().StoredBoard(), stored) << "input " << input << " changed the stored board";
        ASSERT_EQ(game.Play().History(), model.Moves()) << "input " << input;
    }

    std::mt19937 random{20261219};
    test::ScratchDir scratch;
    const std::string fileName = scratch.File("session.lbr");
    test::RecordingFront window;
    test::DrivenGame game{window};
    test::MoveModel model;
    Lattice stored{};  // the labyrinth as last committed by an edit or a read
    Lattice saved{};   // the labyrinth as last written to the file
};

TEST_F(LongSession, HundredThousandRandomInputsKeepTheInvariants) {
    game.Start();
    DrawTheLabyrinth();
    Save();
    Read();
    for (int input = 0; input < Inputs; ++input) {
        OneInput();
        ASSERT_FALSE(HasFatalFailure()) << "input " << input;
        CheckInvariants(input);
        ASSERT_FALSE(HasFatalFailure());
        window.Take();
    }
}

}  // namespace
}  // namespace vg
