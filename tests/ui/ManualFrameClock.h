// A frame clock that keeps its own time: it stands still while the window draws, and each wait moves it straight
// to the wait's deadline, so that no test waits in real time. It still handles the events waiting, as the real
// wait would.
#pragma once

#include <QCoreApplication>
#include <vector>

#include "commands/FrameClock.h"

namespace vg::ui::test {

class ManualFrameClock : public FrameClock {
public:
    Time Now() const override { return now_; }
    void WaitUntil(Time deadline, QEventLoop::ProcessEventsFlags events) override {
        deadlines.push_back(deadline);
        QCoreApplication::processEvents(events);
        if (deadline > now_) now_ = deadline;
    }
    // Time spent elsewhere, such as drawing a frame.
    void Advance(std::chrono::nanoseconds time) { now_ += time; }

    std::vector<Time> deadlines;

private:
    Time now_{};
};

}  // namespace vg::ui::test
