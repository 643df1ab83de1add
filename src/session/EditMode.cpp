// Entering Edit mode, editing presses, finishing with OK, and a new labyrinth from the size dialog.
#include "editor/Editor.h"
#include "session/Game.h"

namespace vg {

void Game::Edit1Click() {
    play_.SetMode(ModeEdit);
    play_.ClearMoves();
    play_.RestoreBoard();
    EnableMenuItems(false, false);
    record_.Forget();
    RedrawBoard();
}

void Game::EditAtPoint(int x, int y) {
    editor_.EditAtPoint(play_.PlayBoard(), play_.Dims(), x, y, [this](const EditRedraw& redraw) {
        if (const Cell* cell = std::get_if<Cell>(&redraw)) return window_.RedrawCell(*cell);
        window_.RedrawWallSlot(std::get<LatticePos>(redraw));
    });
}

void Game::OKButtonClick() {
    if (const auto missing = MissingPiece(play_.Board(), play_.Dims())) return window_.ShowMessage(*missing);
    play_.CommitBoard();
    play_.SetMode(ModePlay);
    window_.EnableMenuItem(MenuItem::Save1, true);
    RedrawBoard();
}

void Game::StartNewLabyrinth(int interiorRows, int interiorCols) {
    play_.SetMode(ModeEdit);
    EnableMenuItems(false, false);
    record_.Forget();
    play_.NewEmptyBoard(FromInterior(interiorRows, interiorCols));
    RedrawBoard();
}

}  // namespace vg
