/*
 * Puts a game into its starting state and mirrors that state in the window's menu items and status
 * panels. Start resets the mode, move lists and solution facts before it calls NewEmptyBoard,
 * whose closing redraw reads them for the panels. NewEmptyBoard builds the play board at the
 * current size, so the size must be set beforehand.
 */
#include "rules/Game.h"

#include <string>

namespace vg {

namespace {

std::string ModeText(GameMode mode) {
    switch (mode) {
    case ModeEdit: return "Edit";
    case ModeDeadEnd: return "Dead-end";
    default: return "Play";
    }
}

}  // namespace

void Game::Start() {
    // Sizes include the border ring: 7 by 7 has a 5 by 5 interior, which the size panel shows as
    // 5x5.
    boards_.dims = Dimensions{7, 7};
    mode_ = ModePlay;
    window_.EnableMenuItem(MenuItem::Save1, false);
    window_.EnableMenuItem(MenuItem::ShowSolution1, false);
    hasSolution_ = false;
    labyrinthStored_ = false;
    history_.ClearMoves();
    solution_.ClearMoves();
    solutionLength_ = -1;
    fileSource_ = FileSourceNone;
    NewEmptyBoard();
}

void Game::RedrawBoard() {
    window_.RedrawBoard();
    const Dimensions dims = boards_.dims;
    window_.SetStatusPanel(PanelSize, std::to_string(dims.rowCount - 2) + "x" + std::to_string(dims.colCount - 2));
    WriteMoveCount();
    // The exit keeps whatever text the escape wrote.
    if (mode_ != ModeExit) window_.SetStatusPanel(PanelMode, ModeText(mode_));
    window_.SetStatusPanel(PanelSolution, hasSolution_ ? std::to_string(solutionLength_) : "no");
}

void Game::WriteMoveCount() { window_.SetStatusPanel(PanelMoves, std::to_string(history_.CountMoves())); }

void Game::NewEmptyBoard() {
    BuildEmptyLabyrinth(boards_.play, boards_.dims);
    history_.ClearMoves();
    boards_.CommitBoard();
    RedrawBoard();
}

}  // namespace vg
