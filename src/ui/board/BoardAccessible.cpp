// Children are looked up afresh at every question, so that a widget shown or hidden since is answered rightly.
#include "board/BoardAccessible.h"

#include "board/BoardCanvas.h"

namespace vg::ui {

BoardAccessible::BoardAccessible(QWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}

QList<QWidget*> BoardAccessible::Shown() const {
    QList<QWidget*> shown;
    for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden()) shown << child;
    }
    return shown;
}

int BoardAccessible::childCount() const { return static_cast<int>(Shown().size()); }

QAccessibleInterface* BoardAccessible::child(int index) const {
    const QList<QWidget*> shown = Shown();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
}

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(BoardCanvas::staticMetaObject.className()) || !object->isWidgetType()) {
        return nullptr;
    }
    return new BoardAccessible(static_cast<QWidget*>(object));
}

}  // namespace vg::ui
