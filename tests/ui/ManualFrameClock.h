// A frame clock that keeps its own time: it stands still while the window draws, and each call it is given runs at
// once, the clock moved to its deadline, so that no test waits in real time. The events waiting are handled before
// each call, as the event loop would; a call given from within a call runs after it, in order.
#pragma once

#include <QCoreApplication>
#include <deque>
#include <utility>
#include <vector>

#include "commands/FrameClock.h"

namespace vg::ui::test {

class ManualFrameClock : public FrameClock {
public:
    Time Now() const override { return now_; }
    void At(Time deadline, std::function<void()> tick) override {
        deadlines.push_back(deadline);
        due_.emplace_back(deadline, std::move(tick));
        if (std::exchange(running_, true)) return;
        while (!due_.empty()) {
            auto [when, call] = std::move(due_.front());
            due_.pop_front();
            QCoreApplication::processEvents();
            if (when > now_) now_ = when;
            call();
        }
        running_ = false;
    }
    // Time spent elsewhere, such as drawing a frame.
    void Advance(std::chrono::nanoseconds time) { now_ += time; }

    std::vector<Time> deadlines;

private:
    Time now_{};
    std::deque<std::pair<Time, std::function<void()>>> due_;
    bool running_ = false;
};

}  // namespace vg::ui::test
