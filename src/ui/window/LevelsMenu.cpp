// The Levels menu's items and File > Open Recent; in Edit mode undo and redo stand for the editor's.
#include "window/LevelsMenu.h"

#include <utility>

#include "journey/FileNames.h"

namespace vg::ui {

// The commands are moved into the member first, and the items are connected from there. The member
// has to stay, since the entries of Open Recent call `commands_.openRecent` when they are chosen.
LevelsMenu::LevelsMenu(QWidget& window, LevelsCommands commands)
    : QObject(&window),
      commands_(std::move(commands)),
      levels_(new QMenu(tr("&Levels"), &window)),
      recent_(new QMenu(tr("Open &Recent"), &window)) {
    AddAction(tr("&Levels..."), LevelsWindowKey, commands_.levelsWindow);
    AddAction(tr("&Continue"), ContinueKey, commands_.continueJourney);
    next_ = AddAction(tr("&Next Labyrinth"), NextLabyrinthKey, commands_.next);
    previous_ = AddAction(tr("&Previous Labyrinth"), PreviousLabyrinthKey, commands_.previous);
    levels_->addSeparator();
    undo_ = AddAction(tr("&Undo Move"), UndoMoveKey, commands_.undo);
    redo_ = AddAction(tr("Re&do Move"), {}, commands_.redo);
    // Redo answers to several keys, so AddAction was given an empty sequence and the whole list is
    // set here. This must come before redoEdit_ is made, which copies the keys redo_ has at that
    // moment.
    redo_->setShortcuts(RedoMoveKeys);
    undoEdit_ = UndoRedoAction(tr("&Undo Edit"), commands_.undo, undo_);
    redoEdit_ = UndoRedoAction(tr("Re&do Edit"), commands_.redo, redo_);
    AddAction(tr("Res&tart"), RestartKey, commands_.restart);
    hint_ = AddAction(tr("&Hint"), HintKey, commands_.hint);
    escapeFromHere_ = AddAction(tr("&Escape from Here"), EscapeFromHereKey, commands_.escapeFromHere);
    levels_->addSeparator();
    AddAction(tr("Record &Shortest Escape"), {}, commands_.recordShortestEscape);
    AddAction(tr("Random L&abyrinth..."), {}, commands_.randomLabyrinth);
    levels_->addSeparator();
    AddAction(tr("Ho&w to Play"), HowToPlayKey, commands_.howToPlay);
    // No current file and no recent ones: Next, Previous and Open Recent start disabled.
    Refresh(false, {});
}

void LevelsMenu::InsertInto(QMenuBar& bar, QAction* before) { bar.insertMenu(before, levels_); }

QAction* LevelsMenu::AddAction(const QString& text, const QKeySequence& key, const std::function<void()>& command) {
    QAction* action = levels_->addAction(text);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, command);
    return action;
}

// The item belongs to this object and is put in no menu yet, so its keys do nothing until
// ShowEditing inserts it. The keys are copied from `beside` once; a later change there would not
// reach it.
QAction* LevelsMenu::UndoRedoAction(const QString& text, const std::function<void()>& command, QAction* beside) {
    auto* action = new QAction(text, this);
    action->setShortcuts(beside->shortcuts());
    connect(action, &QAction::triggered, this, command);
    return action;
}

// The menu itself is the record of the mode: both edit items go in and out together, so finding
// undoEdit_ there answers for both. A repeated call with the same mode changes nothing.
void LevelsMenu::ShowEditing(bool editing) {
    const bool shown = levels_->actions().contains(undoEdit_);
    if (shown == editing) return;
    for (const auto& [move, edit] : {std::pair(undo_, undoEdit_), std::pair(redo_, redoEdit_)}) {
        // A hidden item's keys are off, so the keys never have two items at once.
        move->setVisible(!editing);
        if (editing) {
            // Put before the hidden move item, the edit item takes its place in the menu.
            levels_->insertAction(move, edit);
        } else {
            // Removing does not delete the item, which this object owns, so it can be inserted
            // again.
            levels_->removeAction(edit);
        }
    }
}

// This works whether or not the items are in the menu, so the state may be set before or after
// ShowEditing.
void LevelsMenu::EnableEditSteps(bool undo, bool redo) {
    undoEdit_->setEnabled(undo);
    redoEdit_->setEnabled(redo);
}

// The recent list is rebuilt from nothing on each call, not compared with the one before.
void LevelsMenu::Refresh(bool hasCurrentFile, const QStringList& files) {
    next_->setEnabled(hasCurrentFile);
    previous_->setEnabled(hasCurrentFile);
    // The chosen entry may still be delivering its triggered signal.
    for (QAction* action : recent_->actions()) {
        // The old entry leaves the menu at once, so that the new list does not mix with it; only
        // its deletion waits for the event loop.
        recent_->removeAction(action);
        action->deleteLater();
    }
    // Entries count from 1 and the number carries the mnemonic: the file at index 0 starts with
    // "&1" and is chosen by pressing 1.
    for (int index = 0; index < files.size(); ++index) {
        const QString path = files[index];
        // A "&" of the path would make a mnemonic.
        QAction* action =
            recent_->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(FileNameShown(path).replace('&', "&&")));
        // The path is captured by copy, as `files` may be gone by the time the entry is chosen.
        connect(action, &QAction::triggered, this, [this, path] { commands_.openRecent(path); });
    }
    recent_->menuAction()->setEnabled(!files.isEmpty());
}

}  // namespace vg::ui
