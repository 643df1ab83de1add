// A single-precision accumulator rounded after each double addition, so 0.1 steps end past 60000 late.
#include "board/FrameDelay.h"

namespace vg::ui {

int FrameDelay() {
    // Volatile keeps the optimiser from folding the loop away.
    volatile float accumulator = 0.0f;
    int additions = 0;
    while (accumulator < 60000.0f) {
        accumulator = static_cast<float>(accumulator + 0.1);
        ++additions;
    }
    return additions;
}

}  // namespace vg::ui
