// The main window kept on its screen's available area (the screen less its panels and docks).
#pragma once

#include <QRect>
#include <QWidget>

#include "dialogs/WindowSpot.h"

namespace vg::ui {

// Whether the window at that size, with its frame, fits the available area of its screen.
bool FitsScreen(const QWidget& window, QSize size);
// The size a window may take, its frame left out, on the available area of its screen.
QSize AvailableRoom(const QWidget& window);
// Moves the window, frame and all, to the middle of its screen's available area.
void CentreOnScreen(QWidget& window);
// Moves the window, frame and all, where KeptInside puts it.
void KeepOnScreen(QWidget& window);

}  // namespace vg::ui
