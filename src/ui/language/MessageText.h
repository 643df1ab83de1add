// The core's messages in the player's language.
#pragma once

#include <QString>

#include "texts/Message.h"

namespace vg::ui {

QString MessageText(const Message& message);

}  // namespace vg::ui
