// While the step opens the next menu, the steps' handler stands in for Qt's accessibility update handler: it passes
// on every event but the focus behind the menus by calling Qt again with the handler that was there before (none:
// the platform's bridge).
#include "window/MenuBarSteps.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace vg::ui {
namespace {

QAccessible::UpdateHandler passOn = nullptr;

void Stepping(QAccessibleEvent* event) {
    if (MenuBarSteps::BehindTheMenus(*event)) return;
    QAccessible::installUpdateHandler(passOn);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Stepping);
}

bool Steppable(const QAction* action) {
    return action->isVisible() && action->isEnabled() && !action->isSeparator() && action->menu();
}

}  // namespace

MenuBarSteps::MenuBarSteps(QMenuBar& bar) : QObject(&bar), bar_(bar) { qApp->installEventFilter(this); }

MenuBarSteps::~MenuBarSteps() { qApp->removeEventFilter(this); }

bool MenuBarSteps::BehindTheMenus(const QAccessibleEvent& event) {
    // The menus announce their own items and titles.
    const QObject* object = event.object();
    return event.type() == QAccessible::Focus && object && object->isWidgetType() &&
           !qobject_cast<const QMenu*>(object) && !qobject_cast<const QMenuBar*>(object);
}

bool MenuBarSteps::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu || menu != QApplication::activePopupWidget()) return false;
    QAction* next = Next(*menu, *static_cast<QKeyEvent*>(event));
    if (!next) return false;
    Open(next);
    return true;
}

QAction* MenuBarSteps::Next(const QMenu& open, const QKeyEvent& key) const {
    if (key.modifiers() != Qt::NoModifier || (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right)) {
        return nullptr;
    }
    const bool onward = (key.key() == Qt::Key_Right) != bar_.isRightToLeft();
    // Onward from an item with a submenu opens the submenu; back from a submenu closes it.
    if (onward && open.activeAction() && open.activeAction()->menu()) return nullptr;
    const QList<QAction*> titles = bar_.actions();
    if (!onward && !titles.contains(open.menuAction())) return nullptr;
    const qsizetype at = titles.indexOf(bar_.activeAction());
    if (at < 0 || !titles[at]->menu() || !titles[at]->menu()->isVisible()) return nullptr;
    const qsizetype count = titles.size();
    for (qsizetype step = 1; step < count; ++step) {
        QAction* title = titles[(at + (onward ? step : count - step)) % count];
        if (Steppable(title)) return title;
    }
    return nullptr;
}

void MenuBarSteps::Open(QAction* title) {
    passOn = QAccessible::installUpdateHandler(&Stepping);
    bar_.setActiveAction(title);
    QAccessible::installUpdateHandler(passOn);
    passOn = nullptr;
}

}  // namespace vg::ui
