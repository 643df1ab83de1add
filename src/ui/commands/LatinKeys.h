// The letter a key has on a Latin layout, for shortcuts that must work under any layout: a Russian layout's Ц is the
// key of W.
#pragma once

#include <QKeyEvent>
#include <optional>

namespace vg::ui {

// The Latin letter of the key pressed, when the layout gave it another character: from the key's Latin symbol when
// the platform reports one, else from its place on the keyboard (the xkb key code, as xcb and Wayland report it).
// None for a key the layout already calls by a Latin letter, and for a key that is not a letter's.
std::optional<Qt::Key> LatinKeyOf(const QKeyEvent& event);

}  // namespace vg::ui
