// Game commands run one at a time, and the window stays alive while one runs.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "commands/FrameClock.h"

namespace vg::ui {

// Between the frames of a move the window handles every event, the player's input included, so that the window
// stays alive and a request to stop a replay arrives while it runs. A command that reaches the window meanwhile (a
// key, a click, a menu item, a timer) waits and runs after the running one, in order; auto-repeated keys among
// them are dropped, so that a held key stops as soon as it is released.
class CommandGate {
public:
    using Command = std::function<void()>;

    void Run(Command command, bool autoRepeat = false);
    bool Busy() const { return busy_; }
    // Called each time the last waiting command has ended.
    void SetWhenIdle(std::function<void()> hook) { whenIdle_ = std::move(hook); }
    // Called after every command, before the next one starts.
    void SetAfterEach(std::function<void()> hook) { afterEach_ = std::move(hook); }

    // Between two frames, until `deadline` on `clock`: every event is handled, and commands among them wait.
    void WaitBetweenFrames(FrameClock& clock, FrameClock::Time deadline);

    // The player asks the running command to stop; a replay asks between its moves (TakeStopRequest), anything
    // else ignores it. A request made while no command runs, or left over when a command ends, is dropped.
    void RequestStop() { stopRequested_ = busy_; }
    bool TakeStopRequest() { return std::exchange(stopRequested_, false); }

private:
    bool busy_ = false;
    bool heldInput_ = false;  // a frame ran, so input may have arrived while it was drawn
    bool stopRequested_ = false;
    std::deque<Command> waiting_;
    std::function<void()> whenIdle_;
    std::function<void()> afterEach_;
};

}  // namespace vg::ui
