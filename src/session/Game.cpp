#include "session/Game.h"

#include <string>

namespace vg {

void Game::Start() {
    play_.SetMode(ModePlay);
    EnableMenuItems(false, false);
    record_ = FileRecord{};
    play_.MutableHistory().ClearMoves();
    play_.NewEmptyBoard(Dimensions{7, 7});
    BeginLabyrinth();
    RedrawBoard();
}

void Game::RedrawBoard() {
    window_.RedrawBoard();
    const Dimensions dims = play_.Dims();
    window_.SetStatusPanel(PanelSize, std::to_string(InteriorRows(dims)) + "x" + std::to_string(InteriorCols(dims)));
    WriteMoveCount();
    // The exit keeps whatever text the escape wrote.
    if (play_.Mode() != ModeExit) window_.SetStatusPanel(PanelMode, std::string(ModeText(play_.Mode())));
    window_.SetStatusPanel(PanelSolution, record_.HasSolution() ? std::to_string(record_.SolutionLength()) : "no");
}

void Game::WriteMoveCount() { window_.SetStatusPanel(PanelMoves, std::to_string(play_.History().CountMoves())); }

void Game::EnableMenuItems(bool saveEnabled, bool showSolutionEnabled) {
    window_.EnableMenuItem(MenuItem::Save1, saveEnabled);
    window_.EnableMenuItem(MenuItem::ShowSolution1, showSolutionEnabled);
}

void Game::NewEmptyBoard() {
    play_.NewEmptyBoard(play_.Dims());
    RedrawBoard();
}

}  // namespace vg
