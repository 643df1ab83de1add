// Each frame's pause ends at its share of the slide, measured from the slide's start.
#include "board/FrameDelay.h"

namespace vg::ui {

FrameDelay::FrameDelay(Time start, std::chrono::nanoseconds slideTime, int frames)
    : start_(start), slideTime_(slideTime), frames_(frames) {}

FrameDelay::Time FrameDelay::EndOf(int frame) const { return start_ + slideTime_ * (frame + 1) / frames_; }

}  // namespace vg::ui
