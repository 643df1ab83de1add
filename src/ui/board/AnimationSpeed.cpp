// The slide times of the View menu's speeds.
#include "board/AnimationSpeed.h"

namespace vg::ui {

std::chrono::milliseconds SlideTime(AnimationSpeed speed) {
    using std::chrono::milliseconds;
    switch (speed) {
    case AnimationSpeed::Slow: return milliseconds(150);
    case AnimationSpeed::Normal: return milliseconds(75);
    case AnimationSpeed::Fast: return milliseconds(40);
    case AnimationSpeed::Instant: break;
    }
    return milliseconds(0);
}

}  // namespace vg::ui
