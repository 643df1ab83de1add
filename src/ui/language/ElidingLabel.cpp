// A text that fits is shown exactly as a plain label shows it, without a tooltip of its own.
#include "language/ElidingLabel.h"

#include <QAccessibleWidget>
#include <QResizeEvent>
#include <QStringList>
#include <algorithm>

namespace vg::ui {

namespace {

// To a screen reader the label says its whole text, never the cut one, unless it is given a name of its own.
class ElidingLabelAccessible : public QAccessibleWidget {
public:
    explicit ElidingLabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const ElidingLabel*>(widget());
        if (kind == QAccessible::Name && label->accessibleName().isEmpty()) {
            return QString(label->WholeText()).remove(QLatin1Char('&'));
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* ElidingLabelAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(ElidingLabel::staticMetaObject.className()) || !object->isWidgetType()) {
        return nullptr;
    }
    return new ElidingLabelAccessible(static_cast<QWidget*>(object));
}

}  // namespace

ElidingLabel::ElidingLabel(QWidget* parent, const QString& text) : QLabel(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(ElidingLabelAccessibleFactory);
        return true;
    }();
    (void)accessible;
    setTextFormat(Qt::PlainText);
    SetWholeText(text);
}

void ElidingLabel::SetWholeText(const QString& text) {
    whole_ = text;
    Elide();
}

void ElidingLabel::SetExplanation(const QString& explanation) {
    explanation_ = explanation;
    Elide();
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void ElidingLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) Elide();
}

void ElidingLabel::Elide() {
    const int room = contentsRect().width() - std::max(indent(), 0) - 2 * margin();
    // A label that names a buddy shows its "&" as the underline of the letter after it.
    const int flags = buddy() ? Qt::TextShowMnemonic : 0;
    const QString shown = fontMetrics().size(flags, whole_).width() <= room
                              ? whole_
                              : fontMetrics().elidedText(whole_, Qt::ElideRight, room, flags);
    setText(shown);
    QStringList tip;
    if (shown != whole_) tip << QString(whole_).remove(QLatin1Char('&'));
    if (!explanation_.isEmpty()) tip << explanation_;
    setToolTip(tip.join(QLatin1Char('\n')));
}

}  // namespace vg::ui
