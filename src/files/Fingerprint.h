// Sixteen lower-case hex digits that stand for a text, the same on every run, compiler and platform.
#pragma once

#include <string>
#include <string_view>

namespace vg {

std::string Fingerprint(std::string_view bytes);

}  // namespace vg
