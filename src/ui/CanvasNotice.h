// A short text shown over the board instead of a message box: nothing to close, the play goes on.
#pragma once

#include <QLabel>

namespace vg::ui {

class CanvasNotice : public QLabel {
    Q_OBJECT
public:
    // A child of the board's canvas, hidden until it has something to say.
    explicit CanvasNotice(QWidget* canvas);

    // Across the middle of the canvas, wrapped to its width.
    void Say(const QString& text);
};

}  // namespace vg::ui
