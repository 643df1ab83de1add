// The figures come from one forward exploration and one backward search over the same flat arrays:
// the escape distance of every position, found from the positions next to the exit, tells which
// positions are lost, how many shortest escapes there are, and which moves of the escape could lose.
#include "analysis/PuzzleAnalysis.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstddef>
#include <vector>

#include "analysis/Lookahead.h"
#include "analysis/MazeDistance.h"
#include "analysis/Passes.h"
#include "analysis/PositionGraph.h"
#include "model/PieceScans.h"
#include "model/UninitializedArray.h"
#include "solver/OpenSlots.h"
#include "solver/PackedState.h"

namespace vg {

namespace {

constexpr std::uint32_t NoEscape = UINT32_MAX;

// A flat array that grows and never shrinks; its contents are not kept when it grows.
template <typename T>
class Scratch {
public:
    T* Get(std::size_t size) {
        if (capacity_ < size) {
            data_ = UninitializedArray<T>(size);
            capacity_ = size;
        }
        return data_.get();
    }

private:
    std::unique_ptr<T[]> data_;
    std::size_t capacity_ = 0;
};

}  // namespace

int PuzzleFigures::NoEscapePermille() const {
    if (positions == 0) return 0;
    const auto lost = static_cast<long long>(noEscapePositions);
    return static_cast<int>((2000 * lost + positions) / (2 * static_cast<long long>(positions)));
}

struct AnalysisWorkspace::Memory {
    PositionGraph graph;
    Scratch<std::uint32_t> predecessorStarts;  // by position, into predecessors; one more at the end
    Scratch<std::uint32_t> predecessors;
    Scratch<std::uint32_t> distance;  // moves to the exit, NoEscape when lost
    Scratch<std::uint64_t> ways;      // shortest escapes from the position, saturated at the cap
    Scratch<std::uint32_t> queue;
    std::array<int, CellMask + 1> walkToExit{};  // by a cell's field
    LookaheadSearch lookahead;

    void FindPredecessors();
    void FindEscapeDistances();
    void FindWalksToExit(const Lattice& board, Dimensions dims, Cell exit);
    void FindDecisions(PuzzleFigures& figures);
    std::uint32_t FirstEscapeEnd() const;
};

// The graph's moves turned round, as one block of lists: a position's predecessors lie between its
// start and the next position's.
void AnalysisWorkspace::Memory::FindPredecessors() {
    const std::uint32_t size = graph.Size();
    std::uint32_t* const starts = predecessorStarts.Get(size + 1);
    std::fill_n(starts, size + 1, 0u);
    for (std::uint32_t position = 0; position < size; ++position) {
        for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
            const std::uint32_t next = graph.Next(position, slot);
            if (next != PositionGraph::NoPosition) ++starts[next + 1];
        }
    }
    for (std::uint32_t position = 0; position < size; ++position) starts[position + 1] += starts[position];
    std::uint32_t* const lists = predecessors.Get(starts[size]);
    std::uint32_t* const fill = queue.Get(size);
    std::copy_n(starts, size, fill);
    for (std::uint32_t position = 0; position < size; ++position) {
        for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
            const std::uint32_t next = graph.Next(position, slot);
            if (next != PositionGraph::NoPosition) lists[fill[next]++] = position;
        }
    }
}

// Breadth first backwards from the positions one move from the exit. The queue meets positions in
// rising distance, so a position's shortest escapes are all counted before it is taken from it.
void AnalysisWorkspace::Memory::FindEscapeDistances() {
    const std::uint32_t size = graph.Size();
    std::uint32_t* const distances = distance.Get(size);
    std::uint64_t* const counts = ways.Get(size);
    std::uint32_t* const order = queue.Get(size);
    const std::uint32_t* const starts = predecessorStarts.Get(size + 1);
    const std::uint32_t* const lists = predecessors.Get(starts[size]);
    std::uint32_t tail = 0;
    for (std::uint32_t position = 0; position < size; ++position) {
        const bool nextToExit = graph.ExitSlotPlusOne(position) != 0;
        distances[position] = nextToExit ? 1 : NoEscape;
        counts[position] = nextToExit ? 1 : 0;
        if (nextToExit) order[tail++] = position;
    }
    for (std::uint32_t head = 0; head < tail; ++head) {
        const std::uint32_t position = order[head];
        const std::uint32_t further = distances[position] + 1;
        for (std::uint32_t i = starts[position]; i < starts[position + 1]; ++i) {
            const std::uint32_t before = lists[i];
            if (distances[before] == NoEscape) {
                distances[before] = further;
                order[tail++] = before;
            }
            if (distances[before] == further)
                counts[before] = std::min(EscapeCountCap, counts[before] + counts[position]);
        }
    }
}

// The solver's first exit is met at the first position, in its order, that lies next to the exit.
std::uint32_t AnalysisWorkspace::Memory::FirstEscapeEnd() const {
    std::uint32_t position = 0;
    while (graph.ExitSlotPlusOne(position) == 0) ++position;
    return position;
}

void AnalysisWorkspace::Memory::FindWalksToExit(const Lattice& board, Dimensions dims, Cell exit) {
    const std::vector<int> walks = WalkDistances(board, dims, exit);
    walkToExit.fill(INT_MAX);
    for (int row = 0; row < dims.rowCount; ++row) {
        for (int col = 0; col < dims.colCount; ++col) {
            const int walk = walks[static_cast<std::size_t>(row * dims.colCount + col)];
            if (walk >= 0) walkToExit[PackCell({row, col})] = walk;
        }
    }
}

void AnalysisWorkspace::Memory::FindDecisions(PuzzleFigures& figures) {
    lookahead.Begin(graph, walkToExit);
    const std::uint32_t* const distances = distance.Get(graph.Size());
    const std::uint32_t end = FirstEscapeEnd();
    std::vector<std::uint32_t> along;
    for (std::uint32_t position = end; position != 0; position = graph.Parent(position)) along.push_back(position);
    along.push_back(0);
    std::reverse(along.begin(), along.end());
    for (std::size_t step = 0; step < along.size(); ++step) {
        std::vector<std::uint32_t> losing;
        for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
            const std::uint32_t next = graph.Next(along[step], slot);
            if (next != PositionGraph::NoPosition && distances[next] == NoEscape) losing.push_back(next);
        }
        if (losing.empty()) continue;
        const std::vector<int> lookaheads = lookahead.Lookaheads(along[step], losing);
        const DecisionPoint decision{static_cast<int>(step), static_cast<int>(losing.size()),
                                     *std::max_element(lookaheads.begin(), lookaheads.end())};
        figures.decisions.push_back(decision);
        figures.lookahead = std::max(figures.lookahead, decision.lookahead);
    }
    for (std::size_t step = 1; step < along.size(); ++step)
        figures.path.AppendMove(SlotCodes[graph.ParentSlot(along[step])]);
    figures.path.AppendMove(SlotCodes[graph.ExitSlotPlusOne(end) - 1]);
}

namespace {

// Cells that the walls part from the hero's; the monster is no wall, so a cell he guards still counts.
int UnreachableCells(const std::vector<int>& walk, Dimensions dims) {
    int unreachable = 0;
    for (int row = 1; row <= InteriorRows(dims); ++row) {
        for (int col = 1; col <= InteriorCols(dims); ++col) {
            unreachable += walk[static_cast<std::size_t>(row * dims.colCount + col)] < 0 ? 1 : 0;
        }
    }
    return unreachable;
}

}  // namespace

AnalysisWorkspace::AnalysisWorkspace() : memory_(std::make_unique<Memory>()) {}
AnalysisWorkspace::~AnalysisWorkspace() = default;
AnalysisWorkspace::AnalysisWorkspace(AnalysisWorkspace&&) noexcept = default;
AnalysisWorkspace& AnalysisWorkspace::operator=(AnalysisWorkspace&&) noexcept = default;

PuzzleAnalysis AnalysisWorkspace::Analyse(const Lattice& board, Dimensions dims) {
    Memory& memory = *memory_;
    memory.graph.Build(board, dims);
    memory.FindPredecessors();
    memory.FindEscapeDistances();

    PuzzleFigures figures;
    const std::uint32_t size = memory.graph.Size();
    const std::uint32_t* const distances = memory.distance.Get(size);
    figures.positions = static_cast<int>(size);
    figures.noEscapePositions = static_cast<int>(std::count(distances, distances + size, NoEscape));
    const std::vector<int> walk = WalkDistances(board, dims, *FindLast(board, dims, CellHero, ScanArea::WholeGrid));
    const Cell exit = *FindLast(board, dims, CellExit, ScanArea::WholeGrid);
    memory.FindWalksToExit(board, dims, exit);
    if (const int toExit = walk[static_cast<std::size_t>(exit.row * dims.colCount + exit.col)]; toExit >= 0) {
        figures.walk = toExit;
    }
    figures.unreachable = UnreachableCells(walk, dims);
    if (distances[0] == NoEscape) return {std::move(figures), std::nullopt};

    figures.escape = static_cast<int>(distances[0]);
    figures.escapes = memory.ways.Get(size)[0];
    memory.FindDecisions(figures);
    assert(figures.path.CountMoves() == *figures.escape);
    figures.passes = CountPasses(figures.path);
    const Rating rating = RatePuzzle(figures);
    return {std::move(figures), rating};
}

PuzzleAnalysis AnalyseLabyrinth(const Lattice& board, Dimensions dims) {
    return AnalysisWorkspace().Analyse(board, dims);
}

}  // namespace vg
