#include "commands/CommandGate.h"

#include <QCoreApplication>
#include <utility>

namespace vg::ui {

void CommandGate::Run(Command command, bool autoRepeat) {
    if (busy_) {
        if (!autoRepeat) waiting_.push_back(std::move(command));
        return;
    }
    busy_ = true;
    waiting_.push_back(std::move(command));
    while (!waiting_.empty()) {
        const Command next = std::move(waiting_.front());
        waiting_.pop_front();
        stopRequested_ = false;
        next();
        if (afterEach_) afterEach_();
        // Input that arrived while the last frame was drawn joins the queue now. A command that drew no frame
        // held nothing back.
        if (std::exchange(heldInput_, false)) QCoreApplication::processEvents();
    }
    busy_ = false;
    if (whenIdle_) whenIdle_();
}

void CommandGate::WaitBetweenFrames(FrameClock& clock, FrameClock::Time deadline) {
    heldInput_ = true;
    // What is waiting is handled even when drawing the frame took all of its time.
    QCoreApplication::processEvents();
    clock.WaitUntil(deadline, QEventLoop::AllEvents);
}

}  // namespace vg::ui
