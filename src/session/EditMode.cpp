// Entering Edit mode, editing presses, strokes and whole-board edits with their undo, finishing with OK, testing,
// and a new labyrinth from the size dialog.
#include "editor/BoardTransforms.h"
#include "editor/EditFeedback.h"
#include "editor/Editor.h"
#include "session/Game.h"
#include "solver/Solver.h"
#include "texts/EnglishText.h"

namespace vg {

namespace {
const std::string NoEscapeText = "This labyrinth has no escape. Play it anyway?";
const std::string NoEscapeCaption = "Vantor and Grusvald";
}  // namespace

void Game::Edit1Click() {
    // Edit pressed again while editing drops the edits, not what the first Edit set aside.
    if (play_.Mode() != ModeEdit) record_.SetAsideForEditing();
    play_.SetMode(ModeEdit);
    play_.ClearMoves();
    play_.RestoreBoard();
    EnableMenuItems(false, false);
    record_.Forget();
    // Back from a test the board is the one tested, so the undo and redo still fit it.
    if (editor_.Testing()) {
        editor_.BackToEditing();
    } else {
        editor_.BeginEditing();
    }
    RedrawBoard();
    ShowEditFeedback();
}

void Game::EditAtPoint(int x, int y) {
    editor_.EditAtPoint(play_.MutableBoard(), play_.Dims(), x, y, EditRedrawer());
    ShowEditFeedback();
}

void Game::FormMouseMove(int x, int y) {
    if (play_.Mode() != ModeEdit) return;
    if (editor_.DragTo(play_.MutableBoard(), play_.Dims(), x, y, EditRedrawer())) ShowEditFeedback();
}

void Game::FormMouseUp() { editor_.EndStroke(); }

void Game::UndoEdit() {
    if (play_.Mode() != ModeEdit) return;
    Dimensions dims = play_.Dims();
    ShowEdit(editor_.UndoEdit(play_.MutableBoard(), dims, EditRedrawer()), dims);
}

void Game::RedoEdit() {
    if (play_.Mode() != ModeEdit) return;
    Dimensions dims = play_.Dims();
    ShowEdit(editor_.RedoEdit(play_.MutableBoard(), dims, EditRedrawer()), dims);
}

void Game::ClearInnerWalls() { ApplyTransform(WithoutInnerWalls); }
void Game::MirrorLeftRight() { ApplyTransform(MirroredLeftRight); }
void Game::MirrorTopBottom() { ApplyTransform(MirroredTopBottom); }
void Game::RotateQuarterTurn() { ApplyTransform(TurnedQuarter); }

void Game::ResizeLabyrinth(int interiorRows, int interiorCols) {
    const Dimensions to = FromInterior(interiorRows, interiorCols);
    ApplyTransform([to](const Lattice& board, Dimensions from) { return Resized(board, from, to); });
}

void Game::ApplyTransform(const BoardTransform& transform) {
    if (play_.Mode() != ModeEdit) return;
    Dimensions dims = play_.Dims();
    if (editor_.Transform(play_.MutableBoard(), dims, transform)) ShowEdit(EditScope::WholeBoard, dims);
}

void Game::ShowEdit(EditScope scope, Dimensions dims) {
    if (scope == EditScope::None) return;
    if (scope == EditScope::WholeBoard) {
        play_.ResizePlayBoard(dims);
        RedrawBoard();
    }
    ShowEditFeedback();
}

RedrawEdit Game::EditRedrawer() {
    return [this](const EditRedraw& redraw) {
        if (const Cell* cell = std::get_if<Cell>(&redraw)) return window_.RedrawCell(*cell);
        window_.RedrawWallSlot(std::get<LatticePos>(redraw));
    };
}

void Game::ShowEditFeedback() {
    window_.ShowEditFeedback([this] { return editor_.Feedback(play_.Board(), play_.Dims()); });
}

void Game::OKButtonClick() { CommitEdits(EscapeQuestion::Ask); }

void Game::TestLabyrinth() {
    if (editor_.Testing()) return Edit1Click();
    if (play_.Mode() != ModeEdit) return;
    // Before the commit, whose redraw shows the way back.
    editor_.StartTesting();
    if (!CommitEdits(EscapeQuestion::Ask)) editor_.BackToEditing();
}

bool Game::CommitEdits(EscapeQuestion question) {
    if (const auto missing = MissingPiece(play_.Board(), play_.Dims())) {
        window_.ShowMessage(EnglishText(*missing));
        return false;
    }
    if (question == EscapeQuestion::Ask && !EscapesOrPlayAnyway()) return false;
    const bool restored = record_.FinishEditing(play_.BoardEdited());
    play_.CommitBoard();
    play_.SetMode(ModePlay);
    window_.EnableMenuItem(MenuItem::Save1, true);
    if (restored) window_.EnableMenuItem(MenuItem::ShowSolution1, record_.HasSolution());
    RedrawBoard();
    return true;
}

bool Game::EscapesOrPlayAnyway() { return !LacksEscape() || window_.AskOkCancel(NoEscapeText, NoEscapeCaption); }

// A board the solver refuses (several exits read from a file) is not questioned: it may still be played.
bool Game::LacksEscape() {
    const Lattice& board = play_.Board();
    return !RefuseUnsolvable(board, play_.Dims()) && !editor_.Escapes(board, play_.Dims());
}

void Game::StartNewLabyrinth(int interiorRows, int interiorCols) {
    play_.SetMode(ModeEdit);
    EnableMenuItems(false, false);
    record_.Forget();
    play_.NewEmptyBoard(FromInterior(interiorRows, interiorCols));
    BeginLabyrinth();
    RedrawBoard();
    ShowEditFeedback();
}

}  // namespace vg
