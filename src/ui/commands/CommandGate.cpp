// The queue of commands and the holds of a command that plays on after it returns.
#include "commands/CommandGate.h"

namespace vg::ui {

void CommandGate::Run(Command command, bool autoRepeat) {
    if (busy_) {
        if (!autoRepeat) waiting_.push_back(std::move(command));
        return;
    }
    busy_ = true;
    waiting_.push_back(std::move(command));
    RunWaiting();
}

void CommandGate::RunWaiting() {
    while (!waiting_.empty()) {
        const Command next = std::move(waiting_.front());
        waiting_.pop_front();
        stopRequested_ = false;
        running_ = true;
        next();
        running_ = false;
        if (holds_ > 0) return;
        if (afterEach_) afterEach_();
    }
    busy_ = false;
    if (whenIdle_) whenIdle_();
}

std::function<void()> CommandGate::Hold() {
    ++holds_;
    return [this] { Release(); };
}

void CommandGate::Release() {
    // Released before the command returned, it ends as any other does.
    if (--holds_ > 0 || running_) return;
    if (afterEach_) afterEach_();
    RunWaiting();
}

}  // namespace vg::ui
