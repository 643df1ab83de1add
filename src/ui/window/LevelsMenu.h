// The Levels menu and File > Open Recent, with the keys they answer to.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <functional>

#include "commands/CommandKeys.h"

namespace vg::ui {

// What the menu's commands do, as the window runs them.
struct LevelsCommands {
    std::function<void()> levelsWindow;
    std::function<void()> continueJourney;
    std::function<void()> next;
    std::function<void()> previous;
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void()> restart;
    std::function<void()> hint;
    std::function<void()> escapeFromHere;
    std::function<void()> recordShortestEscape;
    std::function<void()> randomLabyrinth;
    std::function<void()> howToPlay;
    std::function<void(const QString&)> openRecent;
};

class LevelsMenu : public QObject {
    Q_OBJECT
public:
    LevelsMenu(QWidget& window, LevelsCommands commands);

    // For the File menu, right after Open.
    QMenu& RecentMenu() { return *recent_; }
    // The Levels menu, placed before `before` on the menu bar.
    void InsertInto(QMenuBar& bar, QAction* before);

    QMenu& Menu() const { return *levels_; }
    QAction& Redo() const { return *redo_; }
    QAction& Hint() const { return *hint_; }
    QAction& EscapeFromHere() const { return *escapeFromHere_; }

    // Next and Previous need a current file; Open Recent lists `recentFiles`.
    void Refresh(bool hasCurrentFile, const QStringList& recentFiles);
    // In Edit mode undo and redo take back presses, and the menu says so: "Undo Edit" and "Redo Edit" stand in
    // the place of "Undo Move" and "Redo Move", on the same keys.
    void ShowEditing(bool editing);
    // Undo Edit and Redo Edit only while they would bring something back.
    void EnableEditSteps(bool undo, bool redo);

private:
    QAction* AddAction(const QString& text, const QKeySequence& key, const std::function<void()>& command);
    QAction* UndoRedoAction(const QString& text, const std::function<void()>& command, QAction* beside);

    LevelsCommands commands_;
    QMenu* levels_;
    QMenu* recent_;
    QAction* next_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    // Not in the menu, and so without their keys, outside Edit mode.
    QAction* undoEdit_ = nullptr;
    QAction* redoEdit_ = nullptr;
    QAction* hint_ = nullptr;
    QAction* escapeFromHere_ = nullptr;
};

}  // namespace vg::ui
