// A ring drawn over the edge of whichever control of a dialog has the keyboard focus, two pixels wide in the
// highlight colour, so that the focus is plain to see whatever the style draws.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vg::ui {

class FocusRing : public QObject {
    Q_OBJECT
public:
    static constexpr int Width = 2;

    // Follows the focus among `dialog`'s controls for as long as the dialog lives.
    static FocusRing* Follow(QWidget& dialog);

    // The control the ring is drawn on; none while the focus is outside the dialog.
    QWidget* Around() const { return around_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusRing(QWidget& dialog);
    void FocusMoved(QWidget* now);

    QWidget& dialog_;
    QPointer<QWidget> around_;
};

}  // namespace vg::ui
