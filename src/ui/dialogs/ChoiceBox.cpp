// Qt 6.4's own combo box gives a reader its choice only as its name, beside the label's, and Orca takes the label's;
// its value it looks for in a chosen child, which Qt 6.4 cannot report, or else in the box's text. Here the box is
// named by its label, and its value and text are the choice shown.
#include "dialogs/ChoiceBox.h"

#include <QAccessibleWidget>

namespace vg::ui {
namespace {

class ChoiceBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Choice() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text, read only, is the choice shown.
    QString text(int startOffset, int endOffset) const override {
        return Choice().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Choice().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    const QComboBox& Box() const { return *static_cast<const QComboBox*>(widget()); }
    QString Choice() const { return Box().currentText(); }
};

QAccessibleInterface* ChoiceBoxAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(ChoiceBox::staticMetaObject.className()) || !object->isWidgetType()) {
        return nullptr;
    }
    return new ChoiceBoxAccessible(static_cast<QWidget*>(object));
}

}  // namespace

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(ChoiceBoxAccessibleFactory);
        return true;
    }();
    (void)accessible;
}

}  // namespace vg::ui
