// The Levels menu and File > Open Recent, with the keys they answer to.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "commands/CommandKeys.h"
#include "journey/Journey.h"

namespace vg::ui {

// What the menu's game commands do, as the window runs them.
struct LevelsCommands {
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void()> restart;
    std::function<void()> hint;
    std::function<void()> escapeFromHere;
    std::function<void()> recordShortestEscape;
    std::function<void()> randomLabyrinth;
};

class LevelsMenu : public QObject {
    Q_OBJECT
public:
    LevelsMenu(QWidget& window, Journey& journey, LevelsCommands commands);

    // For the File menu, right after Open.
    QMenu& RecentMenu() { return *recent_; }
    // The Levels menu, placed before `before` on the menu bar.
    void InsertInto(QMenuBar& bar, QAction* before);

    QMenu& Menu() const { return *levels_; }
    QAction& Redo() const { return *redo_; }
    QAction& Hint() const { return *hint_; }
    QAction& EscapeFromHere() const { return *escapeFromHere_; }

private:
    QAction* AddAction(const QString& text, const QKeySequence& key, const std::function<void()>& command);
    void Refresh();

    Journey& journey_;
    LevelsCommands commands_;
    QMenu* levels_;
    QMenu* recent_;
    QAction* next_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* hint_ = nullptr;
    QAction* escapeFromHere_ = nullptr;
};

}  // namespace vg::ui
