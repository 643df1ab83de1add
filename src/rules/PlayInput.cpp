// Keys and mouse presses in the main window, turned into game operations by mode.
#include "editor/HitTest.h"
#include "rules/Game.h"

namespace vg {

namespace {

std::optional<MoveCode> StepKey(Key key) {
    switch (key) {
    case Key::Space: return MovePass;
    case Key::Up: return MoveUp;
    case Key::Down: return MoveDown;
    case Key::Left: return MoveLeft;
    case Key::Right: return MoveRight;
    default: return std::nullopt;
    }
}

bool UndoAndRestartAllowed(GameMode mode) { return mode == ModePlay || mode == ModeDeadEnd || mode == ModeExit; }

// The move that a press on `clicked` asks of the hero at `hero`, if the two are neighbours or the same.
std::optional<MoveCode> MoveTowards(Cell hero, Cell clicked) {
    if (clicked == Cell{hero.row + 1, hero.col}) return MoveDown;
    if (clicked == Cell{hero.row - 1, hero.col}) return MoveUp;
    if (clicked == Cell{hero.row, hero.col + 1}) return MoveRight;
    if (clicked == Cell{hero.row, hero.col - 1}) return MoveLeft;
    if (clicked == hero) return MovePass;
    return std::nullopt;
}

}  // namespace

void Game::FormKeyDown(Key key) {
    if (mode_ == ModePlay) {
        if (const auto move = StepKey(key)) HeroStep(*move, ReplayLive);
    }
    if (!UndoAndRestartAllowed(mode_)) return;
    if (key == Key::Backspace) UndoLastMove();
    if (key == Key::Enter) Restart();
}

void Game::FormMouseDown(MouseButton button, int x, int y) {
    if (mode_ == ModeEdit) return EditAtPoint(x, y);
    if (button == MouseButton::Right && UndoAndRestartAllowed(mode_)) return UndoLastMove();
    if (button != MouseButton::Left || mode_ != ModePlay) return;

    const auto hero = FindLast(boards_.play, boards_.dims, CellHero, ScanArea::Interior);
    const Cell clicked = CellAtPixel(x, y);
    const Dimensions dims = boards_.dims;
    if (!hero || clicked.row < 0 || clicked.row >= dims.rowCount || clicked.col < 0 || clicked.col >= dims.colCount) {
        return;
    }
    if (const auto move = MoveTowards(*hero, clicked)) HeroStep(*move, ReplayLive);
}

}  // namespace vg
