// The pause after each animation frame: until the frame's share of the slide has passed since the slide began.
#pragma once

#include <chrono>

namespace vg::ui {

class FrameDelay {
public:
    using Time = std::chrono::steady_clock::time_point;

    // A slide of `frames` frames that begins at `start` and lasts `slideTime`.
    FrameDelay(Time start, std::chrono::nanoseconds slideTime, int frames);

    // When the pause after frame `frame` (from 0) ends. Measured from the start, not from the frame before, so
    // time spent drawing shortens the pauses instead of lengthening the slide.
    Time EndOf(int frame) const;

private:
    Time start_;
    std::chrono::nanoseconds slideTime_;
    int frames_;
};

}  // namespace vg::ui
