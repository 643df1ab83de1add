// The body of the labyrinth fuzz target, shared by libFuzzer's entry point and the replay test.
#pragma once

#include <string_view>

namespace vg {

// Aborts with a message on stderr when any of the checks fails.
void FuzzOneInput(std::string_view bytes);

}  // namespace vg
