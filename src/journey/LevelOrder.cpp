// Unreadable files are stepped over, so that a damaged file in a pack never stops the journey through it.
#include "journey/LevelOrder.h"

namespace vg {

std::optional<std::size_t> NeighbourIn(std::size_t count, PlaceInFolder current, Step step,
                                       const std::function<bool(std::size_t)>& readable) {
    if (step == Step::Next) {
        for (std::size_t index = current.place + (current.listed ? 1 : 0); index < count; ++index) {
            if (readable(index)) return index;
        }
        return std::nullopt;
    }
    for (std::size_t index = current.place; index > 0; --index) {
        if (readable(index - 1)) return index - 1;
    }
    return std::nullopt;
}

ContinueChoice FirstUnsolvedIn(const std::vector<LevelStanding>& levels) {
    ContinueChoice choice;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (!levels[index].readable) continue;
        choice.anyReadable = true;
        if (!levels[index].escaped) {
            choice.level = index;
            return choice;
        }
    }
    return choice;
}

}  // namespace vg
