// How long a piece takes to slide from one cell to the next.
#pragma once

#include <chrono>

namespace vg::ui {

// In the order of the View menu's Animation items.
enum class AnimationSpeed { Slow, Normal, Fast, Instant };

// Normal is about what the original game's counted pause took per cell on the machine it was tuned on; Instant
// draws no slide at all.
std::chrono::milliseconds SlideTime(AnimationSpeed speed);

}  // namespace vg::ui
