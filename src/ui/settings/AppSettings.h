// Where the game keeps what it remembers between runs: $XDG_CONFIG_HOME/vantor/vantor.conf.
#pragma once

#include <QSettings>
#include <memory>

namespace vg::ui {

std::unique_ptr<QSettings> OpenAppSettings();

}  // namespace vg::ui
