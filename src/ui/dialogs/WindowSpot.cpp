// A window not shown yet may still change its size as it opens; it is placed by the size it takes now.
#include "dialogs/WindowSpot.h"

#include <QScreen>
#include <algorithm>

namespace vg::ui {

namespace {

constexpr int Gap = 8;  // between the main window's frame and a window beside it

int KeptInside(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint KeptInside(QRect frame, QRect available) {
    return {KeptInside(frame.left(), frame.width(), available.left(), available.width()),
            KeptInside(frame.top(), frame.height(), available.top(), available.height())};
}

void PlaceWindow(QWidget& window, const QWidget& main, WindowSpot spot) {
    const QSize size =
        window.isVisible() || window.testAttribute(Qt::WA_Resized) ? window.frameGeometry().size() : window.sizeHint();
    const QRect mainFrame = main.frameGeometry();
    const QRect available = main.screen()->availableGeometry();
    QPoint corner = mainFrame.center() - QPoint(size.width() / 2, size.height() / 2);
    if (spot == WindowSpot::Beside) {
        const int right = mainFrame.right() + 1 + Gap;
        const int left = mainFrame.left() - Gap - size.width();
        // Where neither side has room, over the side of the main window with more room beside it, against the
        // screen's edge: part of the board stays in sight.
        const int roomRight = available.right() - mainFrame.right();
        const int roomLeft = mainFrame.left() - available.left();
        if (right + size.width() <= available.right() + 1) {
            corner = QPoint(right, mainFrame.top());
        } else if (left >= available.left()) {
            corner = QPoint(left, mainFrame.top());
        } else {
            corner = QPoint(roomRight >= roomLeft ? available.right() + 1 - size.width() : available.left(),
                            mainFrame.top());
        }
    }
    window.move(KeptInside(QRect(corner, size), available));
}

}  // namespace vg::ui
