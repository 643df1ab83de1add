// Pictures drawn pixel by pixel are shown scaled without smoothing, a whole number of device pixels per board pixel;
// a drawing made at the screen's scale is shown as it is.
#include "board/BoardCanvas.h"

#include "board/BoardAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <cmath>

namespace vg::ui {

namespace {

// Every device pixel the board touches; a scale that was a quotient may land a hair past a whole number.
QSize ImageSize(QSize board, qreal scale) {
    const auto pixels = [scale](int boardPixels) { return static_cast<int>(std::ceil(boardPixels * scale - 1e-6)); };
    return {pixels(board.width()), pixels(board.height())};
}

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    static const bool accessible = [] {
        QAccessible::installFactory(BoardAccessibleFactory);
        return true;
    }();
    (void)accessible;
    // Only once the factory is in place: naming it asks for its interface, which is kept.
    setAccessibleName(tr("Labyrinth"));
}

void BoardCanvas::SetBoardSize(QSize size) {
    if (boardSize_ != size) {
        boardSize_ = size;
        image_ = QImage(ImageSize(size, imageScale_), QImage::Format_RGB32);
        image_.fill(surround_);
    }
    layoutRatio_ = devicePixelRatioF();
}

void BoardCanvas::SetFitting(BoardFitting fitting, QColor surround) {
    fitting_ = fitting;
    surround_ = surround;
    update();
}

void BoardCanvas::SetImageScale(qreal scale) {
    imageScale_ = scale;
    image_ = QImage(ImageSize(boardSize_, scale), QImage::Format_RGB32);
    image_.fill(surround_);
}

BoardView BoardCanvas::Scale() const { return BoardView::Fit(boardSize_, size(), devicePixelRatioF(), fitting_); }

void BoardCanvas::paintEvent(QPaintEvent* event) {
    // A window moved to another screen learns its new ratio no sooner than here; sizes change outside painting.
    if (devicePixelRatioF() != layoutRatio_ && onRatioChange_) QTimer::singleShot(0, this, onRatioChange_);
    QPainter painter(this);
    // The ratio of the device painted on, which need not be the screen's (a test renders into images).
    const qreal ratio = painter.device()->devicePixelRatioF();
    const BoardView view = BoardView::Fit(boardSize_, size(), ratio, fitting_);
    // From image pixels to logical ones: whole device pixels for pictures, one to one for a drawing at scale.
    const qreal toDevice = view.DevicePixels() / imageScale_;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(toDevice - std::round(toDevice)) > 1e-9);
    const QRectF shown(QPointF(view.Offset()) / ratio, QSizeF(image_.size()) * toDevice / ratio);
    // Around the board, and the sliver past the image's last device pixel that rounding the logical size up
    // leaves: every logical pixel the image does not cover whole, before the image is drawn over them.
    const QRect covered(
        QPoint(static_cast<int>(std::ceil(shown.left())), static_cast<int>(std::ceil(shown.top()))),
        QPoint(static_cast<int>(std::floor(shown.right())) - 1, static_cast<int>(std::floor(shown.bottom())) - 1));
    for (const QRect& part : QRegion(rect()) - QRegion(covered)) painter.fillRect(part, surround_);
    painter.translate(shown.topLeft());
    painter.scale(toDevice / ratio, toDevice / ratio);
    const QRect area = painter.transform().inverted().mapRect(QRectF(event->rect())).toAlignedRect() & image_.rect();
    painter.drawImage(area.topLeft(), image_, area);
}

void BoardCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const BoardView view = Scale();
    if (view == lastView_) return;
    lastView_ = view;
    if (onViewChange_) onViewChange_();
}

std::optional<QPoint> BoardCanvas::BoardPixel(QPointF logical) const {
    const QPoint pixel = Scale().ToBoard(logical);
    if (!QRect(QPoint(0, 0), boardSize_).contains(pixel)) return std::nullopt;
    return pixel;
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    if (const auto pixel = BoardPixel(event->position()); pixel && onPress_) onPress_(event->button(), *pixel);
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (onMove_) onMove_(Scale().ToBoard(event->position()));
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (const auto pixel = BoardPixel(event->position()); pixel && onRelease_) onRelease_(event->button(), *pixel);
}

void BoardCanvas::focusOutEvent(QFocusEvent* event) {
    said_.clear();
    QWidget::focusOutEvent(event);
}

}  // namespace vg::ui
