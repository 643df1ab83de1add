// The plain words that say why a file cannot be read or written.
#pragma once

#include <sys/types.h>

#include <string>

namespace vg {

// What the name points at when it is not a regular file ("a device, not a file"); empty for one.
std::string NotAFileReason(mode_t mode);

// A failed call's errno in plain words ("no space left on the device"); never empty.
std::string ErrorReason(int errorNumber);

}  // namespace vg
