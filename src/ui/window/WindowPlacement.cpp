// Before the window is first shown its frame is unknown and counted as nothing; the first activation redraws
// the window and corrects the place.
#include "window/WindowPlacement.h"

#include <QScreen>
#include <algorithm>

namespace vg::ui {

namespace {

QSize FrameExtra(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

QRect AvailableArea(const QWidget& window) { return window.screen()->availableGeometry(); }

}  // namespace

bool FitsScreen(const QWidget& window, QSize size) {
    const QSize frame = size + FrameExtra(window);
    const QRect available = AvailableArea(window);
    return frame.width() <= available.width() && frame.height() <= available.height();
}

QSize AvailableRoom(const QWidget& window) { return AvailableArea(window).size() - FrameExtra(window); }

void CentreOnScreen(QWidget& window) {
    const QRect available = AvailableArea(window);
    const QSize frame = window.size() + FrameExtra(window);
    window.move(
        KeptInside(QRect(available.center() - QPoint(frame.width() / 2, frame.height() / 2), frame), available));
}

void KeepOnScreen(QWidget& window) {
    const QRect frame(window.pos(), window.size() + FrameExtra(window));
    const QPoint kept = KeptInside(frame, AvailableArea(window));
    if (kept != frame.topLeft()) window.move(kept);
}

}  // namespace vg::ui
