// The editor's keys in Edit mode: the arrows move the cell cursor, Shift and an arrow toggles the wall on that side
// of its cell, H, M and X place the hero, the monster and the exit at it, and Enter is OK.
#pragma once

#include <optional>

#include "session/Game.h"
#include "window/CommandDoor.h"

namespace vg::ui {

// The game's command for a key pressed in Edit mode; none for a key the editor leaves to the menus and the
// window.
std::optional<CommandDoor::Command> EditorKeyCommand(Game& game, int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace vg::ui
