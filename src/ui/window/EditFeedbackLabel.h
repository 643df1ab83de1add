// The editor's verdict in the palette row, between the tool pictures and OK: elided to its room, whole in
// the tooltip.
#pragma once

#include <QLabel>
#include <QString>

namespace vg::ui {

class EditFeedbackLabel : public QLabel {
    Q_OBJECT
public:
    explicit EditFeedbackLabel(QWidget* parent);

    void SetFeedback(const QString& text);
    const QString& Feedback() const { return feedback_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString feedback_;
};

}  // namespace vg::ui
