// Breadth first backwards from the positions next to the exit: what the search never reaches is lost.
#include "analysis/LostPositions.h"

#include "analysis/PositionGraph.h"
#include "solver/PackedState.h"

namespace vg {

namespace {

constexpr std::size_t StateCount = std::size_t{1} << (2 * CellBits);

}  // namespace

LostPositions LostPositions::Of(const Lattice& board, Dimensions dims) {
    PositionGraph graph;
    graph.Build(board, dims);
    const std::uint32_t size = graph.Size();
    std::vector<char> escapes(size, 0);
    std::vector<std::uint32_t> queue;
    queue.reserve(size);
    for (std::uint32_t position = 0; position < size; ++position) {
        if (graph.ExitSlotPlusOne(position) == 0) continue;
        escapes[position] = 1;
        queue.push_back(position);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (const std::uint32_t before : graph.Predecessors(queue[head])) {
            if (escapes[before]) continue;
            escapes[before] = 1;
            queue.push_back(before);
        }
    }
    LostPositions lost;
    lost.bits_.assign(StateCount / 64, 0);
    for (std::uint32_t position = 0; position < size; ++position) {
        if (escapes[position]) continue;
        const std::uint32_t state = graph.State(position);
        lost.bits_[state / 64] |= std::uint64_t{1} << (state % 64);
        ++lost.count_;
    }
    return lost;
}

bool LostPositions::Lost(Cell hero, Cell monster) const {
    if (bits_.empty()) return false;
    const std::uint32_t state = PackState(hero, monster);
    return (bits_[state / 64] >> (state % 64) & 1) != 0;
}

}  // namespace vg
