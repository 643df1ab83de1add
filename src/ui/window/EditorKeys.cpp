// The editor's keys in Edit mode, turned into the session's editing commands.
#include "window/EditorKeys.h"

#include "commands/CommandKeys.h"

namespace vg::ui {

namespace {

// An empty result means the key is no arrow, and EditorKeyCommand goes on to the piece keys and
// Enter.
std::optional<MoveCode> ArrowMove(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Up: return MoveUp;
    case Qt::Key_Down: return MoveDown;
    case Qt::Key_Left: return MoveLeft;
    case Qt::Key_Right: return MoveRight;
    default: return std::nullopt;
    }
}

// The bare key code is compared, without modifiers, so the caller has to turn away held modifiers
// first.
std::optional<EditTool> PieceKey(int qtKey) {
    const QKeySequence key(qtKey);
    if (key == EditorHeroKey) return ToolHero;
    if (key == EditorMonsterKey) return ToolMonster;
    if (key == EditorExitKey) return ToolExit;
    return std::nullopt;
}

}  // namespace

std::optional<CommandDoor::Command> EditorKeyCommand(Game& game, int qtKey, Qt::KeyboardModifiers modifiers) {
    // The arrows of a keypad count as the arrows.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // An arrow is settled in this block: with Ctrl held, say, it gives no command rather than
    // falling through to the keys below.
    if (const auto move = ArrowMove(qtKey)) {
        // The command holds the game by reference and the move by copy, so the game must outlive
        // it.
        if (held == Qt::NoModifier) return [&game, move] { return game.MoveEditCursor(*move); };
        if (held == Qt::ShiftModifier) return [&game, move] { return game.ToggleWallAtCursor(*move); };
        return std::nullopt;
    }
    if (held != Qt::NoModifier) return std::nullopt;
    if (const auto tool = PieceKey(qtKey)) return [&game, tool] { return game.PlaceAtCursor(*tool); };
    // Key_Enter is the keypad's and comes with KeypadModifier, which passes the check above
    // because it was masked out of `held`.
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return [&game] { return game.OKButtonClick(); };
    return std::nullopt;
}

}  // namespace vg::ui
