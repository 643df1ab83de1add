#include "model/MoveList.h"

namespace vg {

namespace {
constexpr std::string_view Letters = "UDLRP";
}

char MoveLetter(MoveCode code) { return Letters[static_cast<std::size_t>(code)]; }

std::optional<MoveCode> MoveFromLetter(char letter) {
    const auto index = Letters.find(letter);
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<MoveCode>(index);
}

std::string MoveList::Letters() const {
    std::string letters;
    letters.reserve(moves_.size());
    for (const MoveCode code : moves_) letters += MoveLetter(code);
    return letters;
}

}  // namespace vg
