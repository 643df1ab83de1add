// A fixed-size window kept on its screen's available area (the screen less its panels and docks).
#pragma once

#include <QRect>
#include <QWidget>

namespace vg::ui {

// Where a frame's top-left corner goes: where it is when the frame fits, else moved up and left just enough,
// but never above or left of the area, so a frame too large for it shows its top-left part.
QPoint KeptInside(QRect frame, QRect available);

// Whether the window at that size, with its frame, fits the available area of its screen.
bool FitsScreen(const QWidget& window, QSize size);
// Moves the window, frame and all, where KeptInside puts it.
void KeepOnScreen(QWidget& window);

}  // namespace vg::ui
