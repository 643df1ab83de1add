// Unsaved edits are never dropped without the question; its Save commits edits still in progress first.
#include "session/Game.h"

namespace vg {

bool Game::HasUnsavedEdits() const {
    return record_.HasUnsavedEdits() || (play_.Mode() == ModeEdit && play_.BoardEdited());
}

bool Game::SettleUnsavedEdits() {
    if (!HasUnsavedEdits()) return true;
    switch (window_.AskSaveChanges()) {
    case SaveChangesAnswer::Discard: return true;
    case SaveChangesAnswer::Cancel: return false;
    case SaveChangesAnswer::Save: break;
    }
    if (play_.Mode() != ModeEdit) return SaveLabyrinth(true);
    // The file must hold what is on the screen, and only a board that passed OK's checks is saved. The user
    // asked to save: a board without an escape is saved all the same, and that is said after.
    if (!CommitEdits(EscapeQuestion::Skip) || !SaveLabyrinth(true)) return false;
    if (LacksEscape()) window_.ShowMessage(std::string(SavedWithoutEscapeText));
    return true;
}

// Whatever the editor held belonged to the labyrinth before: a test of it ends, and its undo with it.
void Game::BeginLabyrinth(const std::string& fileName) {
    record_.Begin();
    editor_.BeginEditing();
    window_.LabyrinthBegun(fileName);
}

}  // namespace vg
