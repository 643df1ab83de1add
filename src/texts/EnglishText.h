// The core's messages in English, as vantor-cli prints them and the game shows them without a translation.
#pragma once

#include <string>

#include "texts/Message.h"

namespace vg {

std::string EnglishText(const Message& message);

}  // namespace vg
