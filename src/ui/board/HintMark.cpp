// The original outline is two one-pixel rings; a smooth theme draws one rounded stroke.
#include "board/HintMark.h"

#include <QPainter>
#include <algorithm>

namespace vg::ui {

HintMark::HintMark(QWidget* canvas) : QWidget(canvas) {
    // Presses go through to the board beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The window describes the hint in words as it marks it.
    setAccessibleName(tr("Hint"));
    flash_.setSingleShot(true);
    connect(&flash_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void HintMark::Mark(QRect cellArea) {
    flash_.stop();
    setGeometry(cellArea);
    show();
    raise();
}

void HintMark::Flash(QRect cellArea, std::chrono::milliseconds length) {
    Mark(cellArea);
    flash_.start(length);
}

void HintMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    if (smooth_) {
        // As thick as the original at zoom 1, and growing with the cell.
        const qreal thickness = std::max<qreal>(Thickness, area.width() / 10.0);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(*smooth_, thickness));
        const QRectF ring = QRectF(area).adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2);
        painter.drawRoundedRect(ring, 2 * thickness, 2 * thickness);
        return;
    }
    for (int inset = 0; inset < Thickness; ++inset) {
        const QRect ring = area.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(QRect(ring.topLeft(), QSize(ring.width(), 1)), QColor(Colour));
        painter.fillRect(QRect(ring.bottomLeft(), QSize(ring.width(), 1)), QColor(Colour));
        painter.fillRect(QRect(ring.topLeft(), QSize(1, ring.height())), QColor(Colour));
        painter.fillRect(QRect(ring.topRight(), QSize(1, ring.height())), QColor(Colour));
    }
}

}  // namespace vg::ui
