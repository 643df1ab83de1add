// The key hashes the file text of the labyrinth without a solution, so that it follows the saved form exactly.
#include "files/LabyrinthKey.h"

#include <cstdint>
#include <cstdio>

#include "files/LabyrinthText.h"

namespace vg {

namespace {

// 64-bit FNV-1a: stable across runs, compilers and platforms, unlike std::hash.
std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

std::string LabyrinthKey(const Lattice& stored, Dimensions dims) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(Fnv1a(FormatLabyrinth(stored, dims, nullptr))));
    return digits;
}

}  // namespace vg
