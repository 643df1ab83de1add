// A breadth-first walk over cells; only wall slots count, pieces are ignored.
#include "analysis/MazeDistance.h"

#include <deque>

namespace vg {

std::vector<int> WalkDistances(const Lattice& board, Dimensions dims, Cell from) {
    const auto indexOf = [dims](Cell cell) { return static_cast<std::size_t>(cell.row * dims.colCount + cell.col); };
    std::vector<int> distance(static_cast<std::size_t>(dims.rowCount * dims.colCount), -1);
    std::deque<Cell> queue{from};
    distance[indexOf(from)] = 0;
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        for (const MoveCode code : WalkingMoves) {
            const Cell next = Neighbour(cell, code);
            // The slots beyond the ring are never set, so the grid's edge must stop the walk.
            if (!IsOnGrid(dims, next) || At(board, DirectionOf(code).slot(cell)) != SlotOpen ||
                distance[indexOf(next)] >= 0) {
                continue;
            }
            distance[indexOf(next)] = distance[indexOf(cell)] + 1;
            queue.push_back(next);
        }
    }
    return distance;
}

std::optional<int> MazeDistance(const Lattice& board, Dimensions dims, Cell from, Cell to) {
    const int distance = WalkDistances(board, dims, from)[static_cast<std::size_t>(to.row * dims.colCount + to.col)];
    if (distance < 0) return std::nullopt;
    return distance;
}

}  // namespace vg
