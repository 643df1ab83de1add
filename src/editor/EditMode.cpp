// Entering Edit mode, finishing it with OK, and starting a new labyrinth from the size dialog.
#include "rules/Game.h"

namespace vg {

// Moves the game between ModeEdit and ModePlay. Both ways into editing disable the Save and Show
// Solution items and clear the stored and solution flags. OK goes back to play only once hero,
// exit and monster are all found; the first one missing ends the click with its message before
// anything is committed.
void Game::Edit1Click() {
    mode_ = ModeEdit;
    history_.ClearMoves();
    boards_.RestoreBoard();
    window_.EnableMenuItem(MenuItem::Save1, false);
    window_.EnableMenuItem(MenuItem::ShowSolution1, false);
    labyrinthStored_ = false;
    hasSolution_ = false;
    RedrawBoard();
}

void Game::OKButtonClick() {
    const Dimensions dims = boards_.dims;
    const auto present = [&](CellCode code) {
        return FindLast(boards_.play, dims, code, ScanArea::WholeGrid).has_value();
    };
    if (!present(CellHero)) return window_.ShowMessage("Where is Vantor?");
    if (!present(CellExit)) return window_.ShowMessage("Exit not found!!!");
    if (!present(CellMonster)) return window_.ShowMessage("From who run away?");
    boards_.CommitBoard();
    mode_ = ModePlay;
    window_.EnableMenuItem(MenuItem::Save1, true);
    RedrawBoard();
}

void Game::StartNewLabyrinth(int interiorRows, int interiorCols) {
    // The ring adds a row or column on each side: a 10 by 15 interior gives dims 12 by 17.
    boards_.dims = Dimensions{interiorRows + 2, interiorCols + 2};
    mode_ = ModeEdit;
    window_.EnableMenuItem(MenuItem::Save1, false);
    window_.EnableMenuItem(MenuItem::ShowSolution1, false);
    labyrinthStored_ = false;
    hasSolution_ = false;
    NewEmptyBoard();
}

}  // namespace vg
