// The Levels menu and File > Open Recent, with the keys they answer to.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "Journey.h"

namespace vg::ui {

inline const QKeySequence LevelsWindowKey{Qt::CTRL | Qt::Key_L};
inline const QKeySequence ContinueKey{Qt::CTRL | Qt::Key_K};
inline const QKeySequence NextLabyrinthKey{Qt::Key_PageDown};
inline const QKeySequence PreviousLabyrinthKey{Qt::Key_PageUp};
inline const QKeySequence UndoMoveKey{Qt::CTRL | Qt::Key_Z};
inline const QKeySequence RestartKey{Qt::CTRL | Qt::Key_R};
inline const QKeySequence HowToPlayKey{Qt::Key_F1};

class LevelsMenu : public QObject {
    Q_OBJECT
public:
    // `pressKey` plays a key as if typed on the board: Undo Move and Restart are Backspace and Enter.
    LevelsMenu(QWidget& window, Journey& journey, std::function<void(Key)> pressKey);

    // For the File menu, right after Open.
    QMenu& RecentMenu() { return *recent_; }
    // The Levels menu, placed before `before` on the menu bar.
    void InsertInto(QMenuBar& bar, QAction* before);

private:
    QAction* AddAction(const QString& text, const QKeySequence& key, const std::function<void()>& command);
    void Refresh();

    Journey& journey_;
    std::function<void(Key)> pressKey_;
    QMenu* levels_;
    QMenu* recent_;
    QAction* next_ = nullptr;
    QAction* previous_ = nullptr;
};

}  // namespace vg::ui
