/*
 * Lays a word-wrapped label over its parent widget, taking neither clicks nor focus, so the board
 * below keeps both. A new text replaces the last one.
 */
#include "CanvasNotice.h"

namespace vg::ui {

namespace {
constexpr int Margin = 2;
}

CanvasNotice::CanvasNotice(QWidget* canvas) : QLabel(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setMargin(Margin);
    // Without this the label would not paint its Window colour and the board would show through.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    hide();
}

void CanvasNotice::Say(const QString& text) {
    setText(text);
    const QWidget* canvas = parentWidget();
    const int width = canvas->width() - 2 * Margin;
    // Text too tall for the canvas is cut, not spilled.
    const int height = qMin(heightForWidth(width), canvas->height() - 2 * Margin);
    setGeometry(Margin, (canvas->height() - height) / 2, width, height);
    show();
    raise();
}

}  // namespace vg::ui
