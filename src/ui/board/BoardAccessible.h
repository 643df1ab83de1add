// The board's canvas as assistive technology sees it: a canvas, whose children are only those on show (OK and the
// verdict in Edit mode, the hint's mark, a note), never a hidden one with a stale text; its name is what it said
// last, and its value counts its sayings, so that each one reaches a reader as a single value change.
#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace vg::ui {

class BoardAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BoardAccessible(QWidget* canvas);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    // Read only: the count of sayings.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> Shown() const;
};

// For QAccessible::installFactory: the interface of the board's canvas.
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object);

}  // namespace vg::ui
