// The pause after each animation frame: a busy wait measured in additions, not in time.
#pragma once

namespace vg::ui {

// Returns the number of additions made (596,718), so that the wait can be checked without timing it.
int FrameDelay();

}  // namespace vg::ui
