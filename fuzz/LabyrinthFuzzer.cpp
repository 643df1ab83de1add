// libFuzzer's entry point; the checks are in LabyrinthFuzzTarget.cpp.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LabyrinthFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vg::FuzzOneInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
