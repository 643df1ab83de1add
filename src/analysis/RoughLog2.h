// A base-2 logarithm that rounds alike on every compiler and library.
#pragma once

#include <cmath>
#include <cstdint>

namespace vg {

// From the exponent and a straight line through the mantissa: exact at powers of two and never more
// than a tenth off. frexp and the arithmetic are exact, which a library logarithm need not be, and the
// generator, which weighs logarithms, must give the same labyrinths everywhere.
inline double RoughLog2(std::uint64_t value) {
    int exponent = 0;
    const double mantissa = std::frexp(static_cast<double>(value), &exponent);  // in [0.5, 1)
    return exponent - 2 + 2 * mantissa;
}

}  // namespace vg
