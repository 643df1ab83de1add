// A seeded random source that yields the same numbers with every compiler and standard library.
#pragma once

#include <cstdint>
#include <random>

namespace vg {

// The engine's output is fixed by the language standard; the standard distributions are not,
// so the draws below are made here.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    // Uniform over 0 to bound-1; bound must be positive. Rejection keeps every value equally likely.
    int Below(int bound) {
        const auto range = static_cast<std::uint64_t>(bound);
        const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % range;
        std::uint64_t draw = engine_();
        while (draw >= limit) draw = engine_();
        return static_cast<int>(draw % range);
    }

    // Uniform over [0, 1), from the top 53 bits of one draw.
    double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace vg
