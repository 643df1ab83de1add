// What the search backwards from the exit never reaches is lost.
#include "analysis/LostPositions.h"

#include "analysis/EscapeDistances.h"
#include "analysis/PositionGraph.h"
#include "solver/PackedState.h"

namespace vg {

namespace {

// Builds the graph of positions the start reaches, measures their distances to the exit, and keeps
// one bit per packed state for those that have none. Graph and distances are dropped on return, so
// a later lookup reads the bits alone.
constexpr std::size_t StateCount = std::size_t{1} << (2 * CellBits);

}  // namespace

LostPositions LostPositions::Of(const Lattice& board, Dimensions dims) {
    PositionGraph graph;
    graph.Build(board, dims);
    EscapeDistances distances;
    distances.Find(graph);
    const std::span<const PositionEscape> escapes = distances.All();
    LostPositions lost;
    lost.bits_.assign(StateCount / 64, 0);
    for (std::uint32_t position = 0; position < graph.Size(); ++position) {
        if (escapes[position].distance != NoEscapeDistance) continue;
        const std::uint32_t state = graph.State(position);
        lost.bits_[state / 64] |= std::uint64_t{1} << (state % 64);
        ++lost.count_;
    }
    return lost;
}

bool LostPositions::Lost(Cell hero, Cell monster) const {
    // A default-constructed object holds no words, so without this test the lookup would index an
    // empty vector.
    if (bits_.empty()) return false;
    const std::uint32_t state = PackState(hero, monster);
    return (bits_[state / 64] >> (state % 64) & 1) != 0;
}

}  // namespace vg
