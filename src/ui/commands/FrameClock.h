// The clock that paces the animation: the time now, and a call at a later time from the event loop.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>

namespace vg::ui {

class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    virtual ~FrameClock() = default;

    virtual Time Now() const = 0;
    // Calls `tick` from the event loop at `deadline` or later; the window stays alive meanwhile.
    virtual void At(Time deadline, std::function<void()> tick) = 0;
};

// The monotonic clock, with a precise single-shot timer, so that a wait costs no processor time and a slow
// processor makes a frame no longer. Calls still due when the clock goes are dropped.
class SteadyFrameClock final : public FrameClock {
public:
    Time Now() const override { return std::chrono::steady_clock::now(); }
    void At(Time deadline, std::function<void()> tick) override;

private:
    QObject context_;
};

}  // namespace vg::ui
