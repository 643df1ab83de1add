// The game's name, as its title bars, its settings and the desktop know it.
#pragma once

#include <QString>

namespace vg::ui {

inline const QString ApplicationTitle = QStringLiteral("Vantor and Grusvald");

}  // namespace vg::ui
