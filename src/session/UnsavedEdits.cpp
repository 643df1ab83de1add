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
    // The file must hold what is on the screen, and only a board that passed OK's checks is saved.
    if (play_.Mode() == ModeEdit && !CommitEdits()) return false;
    return SaveLabyrinth(true);
}

void Game::BeginLabyrinth(const std::string& fileName) {
    record_.Begin();
    window_.LabyrinthBegun(fileName);
}

}  // namespace vg
