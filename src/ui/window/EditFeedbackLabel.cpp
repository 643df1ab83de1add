#include "window/EditFeedbackLabel.h"

#include <QResizeEvent>

namespace vg::ui {

EditFeedbackLabel::EditFeedbackLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
}

void EditFeedbackLabel::SetFeedback(const QString& text) {
    feedback_ = text;
    setToolTip(text);
    Elide();
}

void EditFeedbackLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void EditFeedbackLabel::Elide() { setText(fontMetrics().elidedText(feedback_, Qt::ElideRight, width())); }

}  // namespace vg::ui
