// A star a bit, in the order the levels window shows them.
#include "journey/Stars.h"

namespace vg {

namespace {

constexpr int EscapedBit = 1;
constexpr int ShortestBit = 2;
constexpr int UnhelpedBit = 4;

}  // namespace

int StarBits(Stars stars) {
    return (stars.escaped ? EscapedBit : 0) | (stars.shortest ? ShortestBit : 0) | (stars.unhelped ? UnhelpedBit : 0);
}

std::optional<Stars> StarsFromBits(long long bits) {
    if (bits < 0 || bits > (EscapedBit | ShortestBit | UnhelpedBit)) return std::nullopt;
    return Stars{(bits & EscapedBit) != 0, (bits & ShortestBit) != 0, (bits & UnhelpedBit) != 0};
}

Stars StarsOfEscape(int moves, std::optional<int> shortest, bool helped) {
    return {true, shortest.has_value() && moves <= *shortest, !helped};
}

}  // namespace vg
