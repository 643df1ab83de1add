// The board's client area: a backing image that the game paints into at once and the screen only shows.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace vg::ui {

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    using PressHandler = std::function<void(Qt::MouseButton, QPoint)>;

    explicit BoardCanvas(QWidget* parent);

    QImage& Image() { return image_; }
    // A new backing image of that size; the widget keeps exactly that size.
    void SetClientSize(QSize size);
    // Shows a painted area at the next paint, or at once (the animation cannot wait for the event loop).
    void ShowLater(const QRect& area) { update(area); }
    void ShowNow(const QRect& area) { repaint(area); }

    void SetPressHandler(PressHandler handler) { onPress_ = std::move(handler); }
    void SetReleaseHandler(PressHandler handler) { onRelease_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    PressHandler onPress_;
    PressHandler onRelease_;
};

}  // namespace vg::ui
