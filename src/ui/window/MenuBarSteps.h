// Left and Right between the menu bar's open menus, heard by a screen reader as the title of the menu opened.
#pragma once

#include <QMenuBar>
#include <QObject>

class QAccessibleEvent;
class QKeyEvent;
class QMenu;

namespace vg::ui {

// Qt's own step opens the next menu with its first item chosen, which Orca says alone, and gives the focus back
// behind the new menu to the window's focused widget, which announces it: Orca follows that to the board and
// ignores the menu. Here the step opens the next menu as F10 does, its title chosen, and the focus announcement
// behind it is not passed on.
class MenuBarSteps : public QObject {
public:
    explicit MenuBarSteps(QMenuBar& bar);
    ~MenuBarSteps() override;

    // Whether `event` announces the focus of a widget behind the menus, which a screen reader is not told while
    // a step opens the next menu.
    static bool BehindTheMenus(const QAccessibleEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu a step from `open` by `key` leads to, when the key steps along the bar rather than within `open`.
    QAction* Next(const QMenu& open, const QKeyEvent& key) const;
    void Open(QAction* title);

    QMenuBar& bar_;
};

}  // namespace vg::ui
