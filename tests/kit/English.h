// The core's messages as the tests compare them: in English, as vantor-cli prints them.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "texts/EnglishText.h"
#include "texts/Message.h"

namespace vg {

// A message that is not there reads as an empty text.
inline std::string English(const std::optional<Message>& message) { return message ? EnglishText(*message) : ""; }

// GoogleTest shows a message that differs in its English.
inline void PrintTo(const Message& message, std::ostream* out) { *out << '"' << EnglishText(message) << '"'; }

}  // namespace vg
