// The image is shown one to one in device-independent pixels, scaled without smoothing on dense screens.
#include "BoardCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace vg::ui {

namespace {

// Rounds down instead of cutting off the fraction, so a point just left of or above the canvas,
// such as -0.5, becomes -1 and not pixel 0.
QPoint ClientPixel(const QMouseEvent* event) {
    const QPointF position = event->position();
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
    // Qt does not erase the background first, so paintEvent must cover the whole exposed area; it
    // can, as SetClientSize keeps image and widget the same size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void BoardCanvas::SetClientSize(QSize size) {
    // An unchanged size keeps the picture; a new image starts with undefined pixels, hence the
    // fill.
    if (image_.size() != size) {
        image_ = QImage(size, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    setFixedSize(size);
}

void BoardCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    painter.drawImage(area, image_, area);
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    if (onPress_) onPress_(event->button(), ClientPixel(event));
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease_) onRelease_(event->button(), ClientPixel(event));
}

}  // namespace vg::ui
