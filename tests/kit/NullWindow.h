// A window that draws nothing and declines every question: for the benchmarks and the fuzzer.
#pragma once

#include "session/HeadlessWindow.h"

namespace vg::test {

using NullWindow = HeadlessWindow;

}  // namespace vg::test
