// Breadth first backwards from the positions one move from the exit, each position's moves in worked out
// from the rules as it is taken from the queue.
#include "analysis/EscapeDistances.h"

#include <algorithm>

#include "analysis/PuzzleFigures.h"

namespace vg {

namespace {

constexpr auto Cap = static_cast<std::uint32_t>(EscapeCountCap);
static_assert(2 * EscapeCountCap <= UINT32_MAX, "two counts at the cap add up within a word");

}  // namespace

// The queue meets positions in rising distance, so a position's shortest escapes are all counted before it is
// taken from it.
void EscapeDistances::Find(PositionGraph& graph) {
    size_ = graph.Size();
    if (escapes_.size() < size_) {
        escapes_.resize(size_);
        queue_.resize(size_);
    }
    PositionEscape* const found = escapes_.data();
    Queued* const order = queue_.data();
    std::uint32_t tail = 0;
    for (std::uint32_t position = 0; position < size_; ++position) {
        const bool nextToExit = graph.ExitSlotPlusOne(position) != 0;
        found[position] = nextToExit ? PositionEscape{1, 1} : PositionEscape{NoEscapeDistance, 0};
        if (nextToExit) order[tail++] = {position, graph.State(position)};
    }
    for (std::uint32_t head = 0; head < tail; ++head) {
        const Queued taken = order[head];
        const std::uint32_t further = found[taken.position].distance + 1;
        const std::uint32_t ways = found[taken.position].ways;
        graph.ForEachPredecessor(taken.state,
                                 [found, order, &tail, further, ways](std::uint32_t before, std::uint32_t state) {
                                     PositionEscape& earlier = found[before];
                                     if (earlier.distance == NoEscapeDistance) {
                                         earlier.distance = further;
                                         order[tail++] = {before, state};
                                     }
                                     if (earlier.distance == further) earlier.ways = std::min(Cap, earlier.ways + ways);
                                 });
    }
}

}  // namespace vg
