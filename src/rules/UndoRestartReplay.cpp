// Positions are rebuilt from the stored board and a list of moves, never saved.
#include "rules/Game.h"

namespace vg {

void Game::UndoLastMove() {
    const Dimensions dims = boards_.dims;
    const auto heroBefore = FindLast(boards_.play, dims, CellHero, ScanArea::WholeGrid);
    const auto monsterBefore = FindLast(boards_.play, dims, CellMonster, ScanArea::WholeGrid);

    mode_ = ModePlay;
    boards_.RestoreBoard();
    history_.RemoveLastMove();
    // The history may run past the game's end after a replay; the rebuild stops there too.
    for (const MoveCode code : history_) {
        if (mode_ != ModePlay) break;
        HeroStep(code, ReplaySilent);
    }

    // Only the cells the pieces left or reached can look different now.
    RedrawPieceCells(heroBefore, monsterBefore);
    RedrawPieceCells(FindLast(boards_.play, dims, CellHero, ScanArea::WholeGrid),
                     FindLast(boards_.play, dims, CellMonster, ScanArea::WholeGrid));
    WriteMoveCount();
    window_.SetStatusPanel(PanelMode, "Play");
}

void Game::RedrawPieceCells(std::optional<Cell> hero, std::optional<Cell> monster) {
    if (hero) window_.RedrawCell(*hero);
    if (monster) window_.RedrawCell(*monster);
}

void Game::Restart() {
    boards_.RestoreBoard();
    history_.ClearMoves();
    mode_ = ModePlay;
    RedrawBoard();
}

void Game::ReplayMoves(const MoveList& moves) {
    mode_ = ModePlay;
    boards_.RestoreBoard();
    RedrawBoard();
    for (const MoveCode code : moves) {
        if (mode_ != ModePlay) break;
        HeroStep(code, ReplayAnimated);
    }
}

}  // namespace vg
