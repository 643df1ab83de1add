// Unsaved edits are never dropped without the question; its Save commits edits still in progress first.
#include "session/Game.h"

namespace vg {

bool Game::HasUnsavedEdits() const {
    return record_.HasUnsavedEdits() || (play_.Mode() == ModeEdit && play_.BoardEdited());
}

Outcome Game::SettleUnsavedEdits() {
    return Reported([this] { Settle(AfterSettle::Report); });
}

void Game::Settle(AfterSettle after) {
    if (!HasUnsavedEdits()) return Settled(Settlement::GoOn, after);
    Ask(QuestionId::SaveChanges, Say(MessageId::SaveChanges), Say(MessageId::GameTitle), Followup::Settle(after));
}

// The file must hold what is on the screen, and only a board that passed OK's checks is saved. The user asked to
// save: a board without an escape is saved all the same, and that is said after.
void Game::SaveChangesFirst(AfterSettle after) {
    if (play_.Mode() != ModeEdit) {
        return Ask(QuestionId::FileToSaveAs, {}, {}, Followup::Save(SaveUse::Settle, after));
    }
    if (!CommitEdits(EscapeQuestion::Skip, CommitUse::Save)) return Settled(Settlement::Stop, after);
    Ask(QuestionId::FileToSaveAs, {}, {}, Followup::Save(SaveUse::SettleEdits, after));
}

void Game::Settled(Settlement settlement, AfterSettle after) {
    if (after == AfterSettle::Report) {
        outcome_.settled = settlement;
    } else if (settlement == Settlement::GoOn) {
        Ask(QuestionId::FileToOpen, {}, {}, {});
    }
}

// Whatever the editor held belonged to the labyrinth before: a test of it ends, and its undo with it.
void Game::BeginLabyrinth(const std::string& fileName) {
    record_.Begin(fileName);
    HideEscape();
    editor_.BeginEditing();
    wayOut_.Begin();
    Show(LabyrinthBegun{fileName});
}

}  // namespace vg
