// Where a test reaches into the settings: the clock that dates what the game remembers, and the moment between a
// damaged file's copy aside and the new file, at which a test ends the process as a kill would.
#pragma once

#include <cstdint>
#include <ctime>

namespace vg::ui {

// Seconds since the epoch.
using SettingsClockCall = std::int64_t (*)();

inline SettingsClockCall& SettingsClock() {
    static SettingsClockCall clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    return clock;
}

using SettingsStep = void (*)();

inline SettingsStep& AfterCopyAside() {
    static SettingsStep step = [] {};
    return step;
}

}  // namespace vg::ui
