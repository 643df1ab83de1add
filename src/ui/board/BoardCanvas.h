// The board's client area: a backing image that the game paints into at once and the screen only shows.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "board/BoardScale.h"

namespace vg::ui {

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    using PressHandler = std::function<void(Qt::MouseButton, QPoint)>;

    explicit BoardCanvas(QWidget* parent);

    // The image holds board pixels, whatever the zoom.
    QImage& Image() { return image_; }
    // A new backing image of that size in board pixels; the widget keeps exactly the size it takes at the zoom.
    void SetClientSize(QSize size, int zoom = MinZoom);
    // How board pixels map onto this widget's screen, at the current zoom or at another.
    BoardScale Scale() const { return ScaleAt(zoom_); }
    BoardScale ScaleAt(int zoom) const { return {zoom, devicePixelRatioF()}; }
    // Shows a painted area at the next paint, or at once (the animation cannot wait for the event loop).
    void ShowLater(const QRect& area) { update(Scale().ToLogical(area)); }
    void ShowNow(const QRect& area) { repaint(Scale().ToLogical(area)); }

    // Presses and releases arrive in board pixels.
    void SetPressHandler(PressHandler handler) { onPress_ = std::move(handler); }
    void SetReleaseHandler(PressHandler handler) { onRelease_ = std::move(handler); }
    // The pointer moved with a button held.
    void SetMoveHandler(std::function<void(QPoint)> handler) { onMove_ = std::move(handler); }
    // Runs soon after the widget finds itself on a screen of another device pixel ratio, to lay out anew.
    void SetRatioChangeHandler(std::function<void()> handler) { onRatioChange_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    int zoom_ = MinZoom;
    qreal layoutRatio_ = 1;
    PressHandler onPress_;
    PressHandler onRelease_;
    std::function<void(QPoint)> onMove_;
    std::function<void()> onRatioChange_;
};

}  // namespace vg::ui
