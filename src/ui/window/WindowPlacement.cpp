// Before the window is first shown its frame is unknown and counted as nothing; the first activation redraws
// the window and corrects the place.
#include "window/WindowPlacement.h"

#include <QScreen>
#include <algorithm>

namespace vg::ui {

namespace {

QSize FrameExtra(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

QRect AvailableArea(const QWidget& window) { return window.screen()->availableGeometry(); }

int KeptInside(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint KeptInside(QRect frame, QRect available) {
    return {KeptInside(frame.left(), frame.width(), available.left(), available.width()),
            KeptInside(frame.top(), frame.height(), available.top(), available.height())};
}

bool FitsScreen(const QWidget& window, QSize size) {
    const QSize frame = size + FrameExtra(window);
    const QRect available = AvailableArea(window);
    return frame.width() <= available.width() && frame.height() <= available.height();
}

void KeepOnScreen(QWidget& window) {
    const QRect frame(window.pos(), window.size() + FrameExtra(window));
    const QPoint kept = KeptInside(frame, AvailableArea(window));
    if (kept != frame.topLeft()) window.move(kept);
}

}  // namespace vg::ui
