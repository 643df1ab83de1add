// Entering Edit mode, editing presses with their undo, finishing with OK, and a new labyrinth from the size dialog.
#include "editor/EditFeedback.h"
#include "editor/Editor.h"
#include "session/Game.h"
#include "solver/Solver.h"

namespace vg {

namespace {
const std::string NoEscapeText = "This labyrinth has no escape. Play it anyway?";
const std::string NoEscapeCaption = "Vantor and Grusvald";
}  // namespace

void Game::Edit1Click() {
    // Edit pressed again while editing drops the edits, not what the first Edit set aside.
    if (play_.Mode() != ModeEdit) recordBeforeEdit_ = record_;
    play_.SetMode(ModeEdit);
    play_.ClearMoves();
    play_.RestoreBoard();
    EnableMenuItems(false, false);
    record_.Forget();
    editor_.BeginEditing();
    RedrawBoard();
    ShowEditFeedback();
}

void Game::EditAtPoint(int x, int y) {
    editor_.EditAtPoint(play_.MutableBoard(), play_.Dims(), x, y, EditRedrawer());
    ShowEditFeedback();
}

void Game::UndoEdit() {
    if (play_.Mode() == ModeEdit && editor_.UndoEdit(play_.MutableBoard(), EditRedrawer())) ShowEditFeedback();
}

void Game::RedoEdit() {
    if (play_.Mode() == ModeEdit && editor_.RedoEdit(play_.MutableBoard(), EditRedrawer())) ShowEditFeedback();
}

RedrawEdit Game::EditRedrawer() {
    return [this](const EditRedraw& redraw) {
        if (const Cell* cell = std::get_if<Cell>(&redraw)) return window_.RedrawCell(*cell);
        window_.RedrawWallSlot(std::get<LatticePos>(redraw));
    };
}

void Game::ShowEditFeedback() {
    window_.ShowEditFeedback([this] { return EditFeedback(play_.Board(), play_.Dims(), editAnalysis_); });
}

void Game::OKButtonClick() { CommitEdits(); }

bool Game::CommitEdits() {
    if (const auto missing = MissingPiece(play_.Board(), play_.Dims())) {
        window_.ShowMessage(*missing);
        return false;
    }
    if (!EscapesOrPlayAnyway()) return false;
    const bool changed = play_.BoardEdited();
    unsavedEdits_ = unsavedEdits_ || changed;
    play_.CommitBoard();
    play_.SetMode(ModePlay);
    window_.EnableMenuItem(MenuItem::Save1, true);
    if (recordBeforeEdit_ && !changed) {
        record_ = *recordBeforeEdit_;
        window_.EnableMenuItem(MenuItem::ShowSolution1, record_.HasSolution());
    }
    recordBeforeEdit_.reset();
    RedrawBoard();
    return true;
}

// A board the solver refuses (several exits read from a file) is not questioned: it may still be played.
bool Game::EscapesOrPlayAnyway() {
    const Lattice& board = play_.Board();
    if (RefuseUnsolvable(board, play_.Dims())) return true;
    // Whether there is an escape at all: the search may stop at the first one.
    if (editSolver_.Solve(board, play_.Dims(), SearchExtent::FirstEscape).escaped) return true;
    return window_.AskOkCancel(NoEscapeText, NoEscapeCaption);
}

void Game::StartNewLabyrinth(int interiorRows, int interiorCols) {
    play_.SetMode(ModeEdit);
    EnableMenuItems(false, false);
    record_.Forget();
    BeginLabyrinth();
    play_.NewEmptyBoard(FromInterior(interiorRows, interiorCols));
    editor_.BeginEditing();
    RedrawBoard();
    ShowEditFeedback();
}

}  // namespace vg
