// A precise timer wakes the loop on the millisecond after the deadline; the loop ends only once it is past.
#include "commands/FrameClock.h"

#include <QTimer>

namespace vg::ui {

void SteadyFrameClock::WaitUntil(Time deadline, QEventLoop::ProcessEventsFlags events) {
    for (Time now = Now(); now < deadline; now = Now()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
        loop.exec(events);
    }
}

}  // namespace vg::ui
