// The clock by which a save judges the age of what earlier saves left; a test sets it forward to age them.
#pragma once

#include <ctime>

namespace vg {

using ClockCall = std::time_t (*)();

inline ClockCall& SaveClock() {
    static ClockCall clock = [] { return std::time(nullptr); };
    return clock;
}

}  // namespace vg
