// Move letters, and move lists as the file and the history keep them.
#include "model/MoveList.h"

#include "model/Geometry.h"

namespace vg {

char MoveLetter(MoveCode code) { return DirectionOf(code).letter; }

std::optional<MoveCode> MoveFromLetter(char letter) {
    for (const Direction& direction : Directions) {
        if (direction.letter == letter) return direction.code;
    }
    return std::nullopt;
}

std::string MoveList::Letters() const {
    std::string letters;
    letters.reserve(moves_.size());
    for (const MoveCode code : moves_) letters += MoveLetter(code);
    return letters;
}

}  // namespace vg
