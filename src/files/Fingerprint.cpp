// 64-bit FNV-1a: stable across runs, compilers and platforms, unlike std::hash.
#include "files/Fingerprint.h"

#include <cstdint>
#include <cstdio>

namespace vg {

std::string Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

}  // namespace vg
