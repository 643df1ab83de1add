#include "CommandGate.h"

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
        next();
        // What the platform queued while the command ran was sent during it; it joins the queue now.
        QCoreApplication::processEvents();
    }
    busy_ = false;
    if (whenIdle_) whenIdle_();
}

void CommandGate::HandleEventsBetweenFrames() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace vg::ui
