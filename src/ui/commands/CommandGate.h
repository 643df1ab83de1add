// Game commands run one at a time, in order, and the window stays alive while one runs.
#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace vg::ui {

// A command may go on after it returns, while the window plays what it did on a timer (a move's slide, a replay's
// moves): it holds the gate, and releases it at its end. Commands that reach the window meanwhile (a key, a click,
// a menu item, a timer) wait and run after the running one, in order; auto-repeated keys among them are dropped, so
// that a held key stops as soon as it is released.
class CommandGate {
public:
    using Command = std::function<void()>;

    void Run(Command command, bool autoRepeat = false);
    bool Busy() const { return busy_; }
    // Called by the running command whose work goes on after it returns: the gate stays closed until every call
    // returned so is made, each once.
    std::function<void()> Hold();
    // Called each time the last waiting command has ended.
    void SetWhenIdle(std::function<void()> hook) { whenIdle_ = std::move(hook); }
    // Called after every command, before the next one starts.
    void SetAfterEach(std::function<void()> hook) { afterEach_ = std::move(hook); }

    // The player asks the running command to stop; a replay asks between its moves (TakeStopRequest), anything
    // else ignores it. A request made while no command runs, or left over when a command ends, is dropped.
    void RequestStop() { stopRequested_ = busy_; }
    bool TakeStopRequest() { return std::exchange(stopRequested_, false); }

private:
    void RunWaiting();
    void Release();

    bool busy_ = false;
    bool running_ = false;  // inside the command's own call
    int holds_ = 0;
    bool stopRequested_ = false;
    std::deque<Command> waiting_;
    std::function<void()> whenIdle_;
    std::function<void()> afterEach_;
};

}  // namespace vg::ui
