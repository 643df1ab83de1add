// How often a long search shows its progress: a screen reader hears every change of a progress bar and of a status
// line, and a change every few milliseconds leaves it seconds behind.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace vg::ui {

class ProgressPace {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds Every{2};

    explicit ProgressPace(Clock now = std::chrono::steady_clock::now) : now_(std::move(now)) {}

    // The next report is shown whenever it comes.
    void Restart() { shown_.reset(); }
    // Whether a report that comes now is shown: the first after Restart, then one at most every two seconds.
    bool Due() {
        const auto now = now_();
        if (shown_ && now - *shown_ < Every) return false;
        shown_ = now;
        return true;
    }

private:
    Clock now_;
    std::optional<std::chrono::steady_clock::time_point> shown_;
};

}  // namespace vg::ui
