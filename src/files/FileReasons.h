// The plain words that say why a file cannot be read or written.
#pragma once

#include <sys/types.h>

#include <optional>

#include "texts/Message.h"

namespace vg {

// What the name points at when it is not a regular file ("a device, not a file"); nullopt for one.
std::optional<Message> NotAFileReason(mode_t mode);

// A failed call's errno in plain words ("no space left on the device").
Message ErrorReason(int errorNumber);

}  // namespace vg
