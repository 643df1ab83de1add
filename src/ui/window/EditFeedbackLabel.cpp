// The verdict's label: its whole text in the tooltip when elided, and in the accessible name either way.
#include "window/EditFeedbackLabel.h"

#include <QResizeEvent>

namespace vg::ui {

EditFeedbackLabel::EditFeedbackLabel(QWidget* parent, Fit fit) : QLabel(parent), fit_(fit) {
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setWordWrap(fit == Fit::Wrap);
    setAccessibleName(tr("Editor's verdict"));
    setAccessibleDescription(tr("What the labyrinth being drawn lacks, or its shortest escape"));
}

// A screen reader hears the whole text, elided or not.
void EditFeedbackLabel::SetFeedback(const QString& text) {
    feedback_ = text;
    if (fit_ == Fit::Elide) setToolTip(text);
    setAccessibleName(text.isEmpty() ? tr("Editor's verdict") : tr("Editor's verdict: %1").arg(text));
    Show();
}

void EditFeedbackLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Show();
}

void EditFeedbackLabel::Show() {
    setText(fit_ == Fit::Elide ? fontMetrics().elidedText(feedback_, Qt::ElideRight, width()) : feedback_);
}

}  // namespace vg::ui
