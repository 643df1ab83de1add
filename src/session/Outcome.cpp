// Outcomes joined, as a front end that plays a question's answer after its question keeps them.
#include "session/Outcome.h"

#include <iterator>
#include <utility>

namespace vg {

void Outcome::Append(Outcome later) {
    effects.insert(effects.end(), std::make_move_iterator(later.effects.begin()),
                   std::make_move_iterator(later.effects.end()));
    if (later.turn) turn = later.turn;
    question = std::move(later.question);
    replay = std::move(later.replay);
    settled = later.settled;
}

}  // namespace vg
