// The board's pictures and the application icon, drawn pixel by pixel at start-up.
#pragma once

#include <QImage>

namespace vg::ui {

struct Pictures {
    QImage ImField;  // empty cell
    QImage ImT;      // hero, also the hero tool
    QImage ImMH;     // monster, also the monster tool
    QImage ImExit;   // exit, also the exit tool
    QImage ImWH;     // horizontal wall
    QImage ImWV;     // vertical wall
    QImage ImWHCL;   // horizontal slot drawn open
    QImage ImWVCL;   // vertical slot drawn open
    QImage ImTS;     // hero sprite
    QImage ImMHS;    // monster sprite
};

// Built on first use and shared for the rest of the run.
const Pictures& BoardPictures();
// The same pictures with every colour inverted, for Classic on a dark desktop: white lines on black.
const Pictures& DarkBoardPictures();

// The 32 by 32 application icon; also the source of the desktop icons.
QImage ApplicationIcon();

}  // namespace vg::ui
