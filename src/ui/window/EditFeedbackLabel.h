// The editor's verdict: in the palette row, between the tool pictures and OK, elided to its room with the whole
// text in the tooltip; or in a line of its own, wrapped, where it is shown whole.
#pragma once

#include <QLabel>
#include <QString>

namespace vg::ui {

class EditFeedbackLabel : public QLabel {
    Q_OBJECT
public:
    enum class Fit { Elide, Wrap };

    EditFeedbackLabel(QWidget* parent, Fit fit);

    void SetFeedback(const QString& text);
    const QString& Feedback() const { return feedback_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show();

    Fit fit_;
    QString feedback_;
};

}  // namespace vg::ui
