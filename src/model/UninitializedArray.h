// An array whose elements are left uninitialised, for buffers the searches fill before they read them.
#pragma once

#include <cstddef>
#include <memory>
#include <version>

namespace vg {

// std::make_unique_for_overwrite where the library has it; older ones (emscripten's libc++) get the same
// default-initialised new[].
template <typename T>
std::unique_ptr<T[]> UninitializedArray(std::size_t size) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
    return std::make_unique_for_overwrite<T[]>(size);
#else
    return std::unique_ptr<T[]>(new T[size]);
#endif
}

}  // namespace vg
