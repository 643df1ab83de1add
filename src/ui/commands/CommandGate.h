// Game commands run one at a time, and the window stays alive while one runs.
#pragma once

#include <deque>
#include <functional>

#include "commands/FrameClock.h"

namespace vg::ui {

// Between the frames of a move the window handles every event except user input, which the
// platform keeps queued. A command that reaches the window meanwhile (a posted key, a timer) waits
// and runs after the running one, in order; so does the user input the platform held back, which
// arrives once the command has ended. Auto-repeated keys among all these are dropped, so that a
// held key stops as soon as it is released.
class CommandGate {
public:
    using Command = std::function<void()>;

    void Run(Command command, bool autoRepeat = false);
    bool Busy() const { return busy_; }
    // Called each time the last waiting command has ended.
    void SetWhenIdle(std::function<void()> hook) { whenIdle_ = std::move(hook); }

    // Between two frames, until `deadline` on `clock`: paints, timers and the desktop's requests, but no user
    // input.
    void WaitBetweenFrames(FrameClock& clock, FrameClock::Time deadline);

private:
    bool busy_ = false;
    bool heldInput_ = false;  // a frame ran, so user input may wait in the platform's queue
    std::deque<Command> waiting_;
    std::function<void()> whenIdle_;
};

}  // namespace vg::ui
