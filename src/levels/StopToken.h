// What asks a long search to stop: std::stop_token where the standard library has it.
#pragma once

#include <version>

#if defined(__cpp_lib_jthread)
#include <stop_token>
#endif

namespace vg {

#if defined(__cpp_lib_jthread)
using StopToken = std::stop_token;
#else
// Emscripten's libc++ has no std::stop_token, and its build without threads has no other thread that could ask for a
// stop: a page stops a search by ending the worker it runs in.
class StopToken {
public:
    bool stop_requested() const noexcept { return false; }
};
#endif

}  // namespace vg
