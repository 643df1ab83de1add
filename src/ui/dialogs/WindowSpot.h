// Where a secondary window opens: centred over the main window or beside it, kept on the main window's screen.
#pragma once

#include <QRect>
#include <QWidget>

namespace vg::ui {

enum class WindowSpot { Over, Beside };

// Where a frame's top-left corner goes: where it is when the frame fits, else moved up and left just enough,
// but never above or left of the area, so a frame too large for it shows its top-left part.
QPoint KeptInside(QRect frame, QRect available);

// Moves `window`, once it is shown at its size, over the middle of `main`, or beside it: on its right, else on its
// left, else, where the screen has room on neither side, over the side of `main` with more room, against the
// screen's edge.
void PlaceWindow(QWidget& window, const QWidget& main, WindowSpot spot);

}  // namespace vg::ui
