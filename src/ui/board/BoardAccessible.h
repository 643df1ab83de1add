// The board's canvas as assistive technology sees it: a canvas, whose children are only those on show (OK and the
// verdict in Edit mode, the hint's mark, a note), never a hidden one with a stale text.
#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace vg::ui {

class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget* canvas);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> Shown() const;
};

// For QAccessible::installFactory: the interface of the board's canvas.
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object);

}  // namespace vg::ui
