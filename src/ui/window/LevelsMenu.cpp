#include "window/LevelsMenu.h"

#include "journey/FileNames.h"

namespace vg::ui {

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
    AddAction(tr("&Undo Move"), UndoMoveKey, commands_.undo);
    redo_ = AddAction(tr("Re&do Move"), {}, commands_.redo);
    redo_->setShortcuts(RedoMoveKeys);
    AddAction(tr("Res&tart"), RestartKey, commands_.restart);
    hint_ = AddAction(tr("&Hint"), HintKey, commands_.hint);
    escapeFromHere_ = AddAction(tr("&Escape from Here"), EscapeFromHereKey, commands_.escapeFromHere);
    levels_->addSeparator();
    AddAction(tr("Record &Shortest Escape"), {}, commands_.recordShortestEscape);
    AddAction(tr("Random L&abyrinth..."), {}, commands_.randomLabyrinth);
    levels_->addSeparator();
    AddAction(tr("Ho&w to Play"), HowToPlayKey, commands_.howToPlay);
    Refresh(false, {});
}

void LevelsMenu::InsertInto(QMenuBar& bar, QAction* before) { bar.insertMenu(before, levels_); }

QAction* LevelsMenu::AddAction(const QString& text, const QKeySequence& key, const std::function<void()>& command) {
    QAction* action = levels_->addAction(text);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void LevelsMenu::Refresh(bool hasCurrentFile, const QStringList& files) {
    next_->setEnabled(hasCurrentFile);
    previous_->setEnabled(hasCurrentFile);
    // The chosen entry may still be delivering its triggered signal.
    for (QAction* action : recent_->actions()) {
        recent_->removeAction(action);
        action->deleteLater();
    }
    for (int index = 0; index < files.size(); ++index) {
        const QString path = files[index];
        // A "&" of the path would make a mnemonic.
        QAction* action =
            recent_->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(FileNameShown(path).replace('&', "&&")));
        connect(action, &QAction::triggered, this, [this, path] { commands_.openRecent(path); });
    }
    recent_->menuAction()->setEnabled(!files.isEmpty());
}

}  // namespace vg::ui
