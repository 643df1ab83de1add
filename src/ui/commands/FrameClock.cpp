// A precise timer wakes the loop on the millisecond after the deadline.
#include "commands/FrameClock.h"

#include <QTimer>
#include <utility>

namespace vg::ui {

void SteadyFrameClock::At(Time deadline, std::function<void()> tick) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now());
    QTimer::singleShot(std::max(wait, std::chrono::milliseconds::zero()), Qt::PreciseTimer, &context_, std::move(tick));
}

}  // namespace vg::ui
