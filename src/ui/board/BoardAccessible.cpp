// Children are looked up afresh at every question, so that a widget shown or hidden since is answered rightly.
#include "board/BoardAccessible.h"

#include <limits>

#include "board/BoardCanvas.h"

namespace vg::ui {

BoardAccessible::BoardAccessible(QWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}

// Orca 43 ignores a canvas's name changes and speaks a focused object's value changes with its name: the value is
// what makes a saying heard.
QString BoardAccessible::text(QAccessible::Text kind) const {
    const QString& said = static_cast<const BoardCanvas*>(widget())->Said();
    if (kind == QAccessible::Name && !said.isEmpty()) return said;
    return QAccessibleWidget::text(kind);
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant BoardAccessible::currentValue() const { return static_cast<const BoardCanvas*>(widget())->Sayings(); }

QVariant BoardAccessible::maximumValue() const { return std::numeric_limits<int>::max(); }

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
