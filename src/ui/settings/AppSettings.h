// Where the game keeps what it remembers between runs: $XDG_CONFIG_HOME/vantor/vantor.conf.
#pragma once

#include <QString>

namespace vg::ui {

// The settings file as the environment names it now; a relative XDG_CONFIG_HOME is ignored, as the XDG rules say,
// so the file never lands in whatever folder the game was started from.
QString AppSettingsPath();

}  // namespace vg::ui
