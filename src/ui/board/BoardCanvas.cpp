// The image is shown scaled without smoothing, a whole number of device pixels per board pixel.
#include "board/BoardCanvas.h"

#include "board/BoardAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace vg::ui {

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    static const bool accessible = [] {
        QAccessible::installFactory(BoardAccessibleFactory);
        return true;
    }();
    (void)accessible;
}

void BoardCanvas::SetClientSize(QSize size, int zoom) {
    if (image_.size() != size) {
        image_ = QImage(size, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    zoom_ = zoom;
    layoutRatio_ = devicePixelRatioF();
    setFixedSize(Scale().ToLogical(size));
}

void BoardCanvas::paintEvent(QPaintEvent* event) {
    // A window moved to another screen learns its new ratio no sooner than here; sizes change outside painting.
    if (devicePixelRatioF() != layoutRatio_ && onRatioChange_) QTimer::singleShot(0, this, onRatioChange_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The ratio of the device painted on, which need not be the screen's (a test renders into images).
    const qreal ratio = painter.device()->devicePixelRatioF();
    const BoardScale scale(zoom_, ratio);
    // Rounding the logical size up may leave a sliver past the image's last device pixel.
    const QRectF shown(QPointF(0, 0), QSizeF(image_.size()) * scale.DevicePixels() / ratio);
    painter.fillRect(QRectF(shown.right(), 0, width() - shown.right(), height()), Qt::white);
    painter.fillRect(QRectF(0, shown.bottom(), width(), height() - shown.bottom()), Qt::white);
    const QRect exposed = event->rect();
    const QRect area =
        QRect(scale.ToBoard(exposed.topLeft()), scale.ToBoard(exposed.bottomRight() + QPoint(1, 1))) & image_.rect();
    painter.scale(scale.LogicalPixels(), scale.LogicalPixels());
    painter.drawImage(area.topLeft(), image_, area);
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    if (onPress_) onPress_(event->button(), Scale().ToBoard(event->position()));
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (onMove_) onMove_(Scale().ToBoard(event->position()));
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease_) onRelease_(event->button(), Scale().ToBoard(event->position()));
}

}  // namespace vg::ui
