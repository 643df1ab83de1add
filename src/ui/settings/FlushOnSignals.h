// A termination signal (a logout, a kill, Ctrl+C in a terminal) or an exit() from within Qt (its X11 connection broken:
// a killed window, a display gone) ends the game only after what it remembers is written.
#pragma once

#include <QSocketNotifier>
#include <memory>

#include "settings/SettingsStore.h"

namespace vg::ui {

// While it lives, SIGTERM, SIGINT and SIGHUP are taken in the event loop: the store is flushed, and the signal then
// ends the game as it would have; an exit() flushes the store first too.
class FlushOnSignals {
public:
    explicit FlushOnSignals(SettingsStore& store);
    ~FlushOnSignals();
    FlushOnSignals(const FlushOnSignals&) = delete;
    FlushOnSignals& operator=(const FlushOnSignals&) = delete;

private:
    void Take();

    SettingsStore& store_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vg::ui
