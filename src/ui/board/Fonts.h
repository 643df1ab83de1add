// The fonts of the windows, sized in pixels so that every fixed-size control holds its text.
#pragma once

#include <QFont>

namespace vg::ui {

// Menus, buttons, dialogs and the status bar: a narrow sans serif of 11 pixels, or that many times `scale`
// for a button on a zoomed board.
QFont WindowFont(qreal scale = 1);
// The status panels: the same face one pixel smaller, so that "Dead-End" fits its 50-pixel panel.
QFont PanelFont();
// The About box's typewriter lines.
QFont TypewriterFont();

}  // namespace vg::ui
