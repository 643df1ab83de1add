// The core's messages in the player's language: each id with tr(), numbers in the player's locale.
#pragma once

#include <QString>

#include "texts/Message.h"

namespace vg::ui {

// The message as the window shows it: its words translated, a file name or the platform's words as they are,
// counts and ratings in the locale's digits and decimal sign, a command named by its key or its menu path.
QString MessageText(const Message& message);

// The game's name, as the window's title and the boxes' caption have it.
QString GameTitle();

}  // namespace vg::ui
