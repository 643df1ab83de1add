// Whether the game can open a window, decided before QApplication exists: when Qt's platform plugin cannot reach a
// display it aborts the whole process, after advice about reinstalling that sends the player the wrong way.
#pragma once

namespace vg::ui {

inline constexpr const char* NoDisplayMessage =
    "vantor: no graphical display: the game needs a desktop session (X11 or Wayland); set DISPLAY or "
    "WAYLAND_DISPLAY\n";

// True when QApplication can start: a platform that Qt will try reaches its display, or needs none (offscreen, say).
// Asking for --help or --version needs no display, so then the offscreen platform is chosen when there is none.
bool PrepareDisplay(int argc, char** argv);

}  // namespace vg::ui
