// The board's client area: a backing image that the game paints into at once and the screen only shows, at the
// largest scale that fits the canvas, centred on it.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "board/BoardScale.h"
#include "board/BoardView.h"

namespace vg::ui {

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    using PressHandler = std::function<void(Qt::MouseButton, QPoint)>;

    explicit BoardCanvas(QWidget* parent);

    // The image holds `ImageScale` image pixels per board pixel: 1 for pictures drawn pixel by pixel, or the scale
    // on the screen for a drawing that is sharp at any scale.
    QImage& Image() { return image_; }
    qreal ImageScale() const { return imageScale_; }
    // A board of that size in board pixels; a new size gets a new backing image.
    void SetBoardSize(QSize size);
    // Whole device pixels per board pixel, or any scale; and the colour around the board.
    void SetFitting(BoardFitting fitting, QColor surround);
    BoardFitting Fitting() const { return fitting_; }
    // A backing image at `scale` image pixels per board pixel; its pixels are to be painted afresh.
    void SetImageScale(qreal scale);

    // How board pixels map onto this widget's screen as it is now, or at a zoom.
    BoardView Scale() const;
    BoardView ScaleAt(int zoom) const { return ZoomView(zoom, devicePixelRatioF()); }
    // Shows a painted area at the next paint, or at once (the animation cannot wait for the event loop).
    void ShowLater(const QRect& area) { update(Scale().ToLogical(area)); }
    void ShowNow(const QRect& area) { repaint(Scale().ToLogical(area)); }

    // What the board last said to screen readers, its accessible name, and how many times it has spoken, its
    // accessible value: a saying reaches a reader as one change of that value (BoardAccessible). Once the focus
    // leaves the board the saying is old news: coming back (a dialog closed) the board is named "Labyrinth" alone.
    void SetSaid(const QString& text) {
        said_ = text;
        ++sayings_;
    }
    const QString& Said() const { return said_; }
    int Sayings() const { return sayings_; }

    // Presses and releases on the board arrive in board pixels; those in the margins around it go nowhere.
    void SetPressHandler(PressHandler handler) { onPress_ = std::move(handler); }
    void SetReleaseHandler(PressHandler handler) { onRelease_ = std::move(handler); }
    // The pointer moved with a button held.
    void SetMoveHandler(std::function<void(QPoint)> handler) { onMove_ = std::move(handler); }
    // Runs soon after the widget finds itself on a screen of another device pixel ratio, to lay out anew.
    void SetRatioChangeHandler(std::function<void()> handler) { onRatioChange_ = std::move(handler); }
    // Runs when a new size of the widget changes where the board lies or its scale.
    void SetViewChangeHandler(std::function<void()> handler) { onViewChange_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<QPoint> BoardPixel(QPointF logical) const;

    QImage image_;
    QSize boardSize_;
    qreal imageScale_ = 1;
    BoardFitting fitting_ = BoardFitting::WholePixels;
    QColor surround_ = Qt::white;
    qreal layoutRatio_ = 0;
    BoardView lastView_{1, {}, 1};
    PressHandler onPress_;
    PressHandler onRelease_;
    std::function<void(QPoint)> onMove_;
    std::function<void()> onRatioChange_;
    std::function<void()> onViewChange_;
    QString said_;
    int sayings_ = 0;
};

}  // namespace vg::ui
