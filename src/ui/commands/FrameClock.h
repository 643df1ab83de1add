// The clock that paces the animation, and the wait for a frame's time to pass in the event loop.
#pragma once

#include <QEventLoop>
#include <chrono>

namespace vg::ui {

class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    virtual ~FrameClock() = default;

    virtual Time Now() const = 0;
    // Returns at `deadline` or later, having handled the events of kind `events` that arrived meanwhile.
    virtual void WaitUntil(Time deadline, QEventLoop::ProcessEventsFlags events) = 0;
};

// The monotonic clock. The wait sleeps in a nested event loop that a timer ends, so it costs no processor time
// while nothing happens, and a slow processor makes a frame no longer.
class SteadyFrameClock final : public FrameClock {
public:
    Time Now() const override { return std::chrono::steady_clock::now(); }
    void WaitUntil(Time deadline, QEventLoop::ProcessEventsFlags events) override;
};

}  // namespace vg::ui
