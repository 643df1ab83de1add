// A text that fits is shown exactly as a plain label shows it, without a tooltip of its own.
#include "language/ElidingLabel.h"

#include <QStringList>

#include <QResizeEvent>
#include <algorithm>

namespace vg::ui {

ElidingLabel::ElidingLabel(QWidget* parent, const QString& text) : QLabel(parent) {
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
