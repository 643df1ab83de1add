// Keys and mouse presses in the main window, turned into game operations by mode.
#include "editor/HitTest.h"
#include "model/PieceScans.h"
#include "session/Game.h"

namespace vg {

namespace {

// The move that a press on `clicked` asks of the hero at `hero`: the cell below is tried first, then
// above, right, left, and the hero's own cell is a pass.
std::optional<MoveCode> MoveTowards(Cell hero, Cell clicked) {
    for (const MoveCode code : {MoveDown, MoveUp, MoveRight, MoveLeft, MovePass}) {
        if (clicked == Neighbour(hero, code)) return code;
    }
    return std::nullopt;
}

}  // namespace

Outcome Game::FormKeyDown(Key key) {
    return Reported([this, key] {
        if (play_.Mode() == ModePlay) {
            if (const auto move = MoveOfKey(key)) HeroStep(*move);
        }
        if (!UndoAndRestartAllowed(play_.Mode())) return;
        if (key == Key::Backspace) UndoLastMove();
        if (key == Key::Enter) Restart();
    });
}

Outcome Game::FormMouseDown(MouseButton button, int x, int y) {
    return Reported([this, button, x, y] {
        const GameMode mode = play_.Mode();
        if (mode == ModeEdit) return EditAtPoint(x, y), void();
        if (button == MouseButton::Right && UndoAndRestartAllowed(mode)) return UndoLastMove(), void();
        if (button != MouseButton::Left || mode != ModePlay) return;

        const auto hero = FindLast(play_.Board(), play_.Dims(), CellHero, ScanArea::Interior);
        const Cell clicked = CellAtPixel(x, y);
        if (!hero || !IsOnGrid(play_.Dims(), clicked)) return;
        if (const auto move = MoveTowards(*hero, clicked)) HeroStep(*move);
    });
}

}  // namespace vg
