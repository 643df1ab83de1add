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

#include "analysis/EscapeTechniques.h"
#include "analysis/Lookahead.h"
#include "analysis/MazeDistance.h"
#include "analysis/Passes.h"
#include "analysis/PositionGraph.h"
#include "analysis/TrialPlayer.h"
#include "model/PieceScans.h"
#include "solver/OpenSlots.h"
#include "solver/PackedState.h"

namespace vg {

namespace {

// A flat array that grows and never shrinks; its contents are not kept when it grows.
template <typename T>
class Scratch {
public:
    T* Get(std::size_t size) {
        if (capacity_ < size) {
            data_.reset(new T[size]);
            capacity_ = size;
        }
        return data_.get();
    }
    // What the last Get returned.
    const T* Data() const { return data_.get(); }

private:
    std::unique_ptr<T[]> data_;
    std::size_t capacity_ = 0;
};

}  // namespace

int PuzzleFigures::TechniqueCount(Technique technique) const {
    return static_cast<int>(std::count_if(techniques.begin(), techniques.end(),
                                          [technique](const TechniqueUse& use) { return use.technique == technique; }));
}

int PuzzleFigures::NoEscapePermille() const {
    if (positions == 0) return 0;
    const auto lost = static_cast<long long>(noEscapePositions);
    return static_cast<int>((2000 * lost + positions) / (2 * static_cast<long long>(positions)));
}

struct AnalysisWorkspace::Memory {
    PositionGraph graph;
    Scratch<PositionEscape> escapes;  // by position
    Scratch<std::uint32_t> queue;
    std::array<int, CellMask + 1> walkToExit{};  // by a cell's field
    LookaheadSearch lookahead;
    TrialPlayer trialPlayer;

    void FindEscapeDistances();
    void FindWalksToExit(const Lattice& board, Dimensions dims, Cell exit);
    void FindDecisions(PuzzleFigures& figures);
    std::uint32_t FirstEscapeEnd() const;
};

static_assert(2 * EscapeCountCap <= UINT32_MAX, "two counts at the cap add up within a word");

// Breadth first backwards from the positions one move from the exit. The queue meets positions in
// rising distance, so a position's shortest escapes are all counted before it is taken from it.
void AnalysisWorkspace::Memory::FindEscapeDistances() {
    const std::uint32_t size = graph.Size();
    PositionEscape* const found = escapes.Get(size);
    std::uint32_t* const order = queue.Get(size);
    constexpr auto Cap = static_cast<std::uint32_t>(EscapeCountCap);
    std::uint32_t tail = 0;
    for (std::uint32_t position = 0; position < size; ++position) {
        const bool nextToExit = graph.ExitSlotPlusOne(position) != 0;
        found[position] = nextToExit ? PositionEscape{1, 1} : PositionEscape{NoEscapeDistance, 0};
        if (nextToExit) order[tail++] = position;
    }
    for (std::uint32_t head = 0; head < tail; ++head) {
        const std::uint32_t position = order[head];
        const std::uint32_t further = found[position].distance + 1;
        const std::uint32_t ways = found[position].ways;
        for (const std::uint32_t before : graph.Predecessors(position)) {
            PositionEscape& earlier = found[before];
            if (earlier.distance == NoEscapeDistance) {
                earlier.distance = further;
                order[tail++] = before;
            }
            if (earlier.distance == further) earlier.ways = std::min(Cap, earlier.ways + ways);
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
    const PositionEscape* const positionEscapes = escapes.Data();
    const std::uint32_t end = FirstEscapeEnd();
    std::vector<std::uint32_t> along;
    for (std::uint32_t position = end; position != 0; position = graph.Parent(position)) along.push_back(position);
    along.push_back(0);
    std::reverse(along.begin(), along.end());
    // The slot of each position's move, the last one's onto the exit.
    std::vector<unsigned> slots;
    for (std::size_t step = 1; step < along.size(); ++step) slots.push_back(graph.ParentSlot(along[step]));
    slots.push_back(graph.ExitSlotPlusOne(end) - 1);
    for (std::size_t step = 0; step < along.size(); ++step) {
        std::vector<std::uint32_t> losing;
        for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
            const std::uint32_t next = graph.Next(along[step], slot);
            if (next != PositionGraph::NoPosition && positionEscapes[next].distance == NoEscapeDistance)
                losing.push_back(next);
        }
        if (losing.empty()) continue;
        const std::vector<int> lookaheads = lookahead.Lookaheads(along[step], losing);
        const DecisionPoint decision{static_cast<int>(step), static_cast<int>(losing.size()),
                                     *std::max_element(lookaheads.begin(), lookaheads.end())};
        figures.decisions.push_back(decision);
        figures.lookahead = std::max(figures.lookahead, decision.lookahead);
    }
    for (const unsigned slot : slots) figures.path.AppendMove(SlotCodes[slot]);
    figures.techniques = FindTechniques({graph, along, slots, {positionEscapes, graph.Size()}, walkToExit});
    figures.plainRun = LongestPlainRun(figures.decisions, static_cast<int>(along.size()));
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
    memory.FindEscapeDistances();

    PuzzleFigures figures;
    const std::uint32_t size = memory.graph.Size();
    const PositionEscape* const positionEscapes = memory.escapes.Data();
    figures.positions = static_cast<int>(size);
    figures.noEscapePositions =
        static_cast<int>(std::count_if(positionEscapes, positionEscapes + size, [](const PositionEscape& escape) {
            return escape.distance == NoEscapeDistance;
        }));
    const std::vector<int> walk = WalkDistances(board, dims, *FindLast(board, dims, CellHero, ScanArea::WholeGrid));
    const Cell exit = *FindLast(board, dims, CellExit, ScanArea::WholeGrid);
    memory.FindWalksToExit(board, dims, exit);
    if (const int toExit = walk[static_cast<std::size_t>(exit.row * dims.colCount + exit.col)]; toExit >= 0) {
        figures.walk = toExit;
    }
    figures.unreachable = UnreachableCells(walk, dims);
    if (positionEscapes[0].distance == NoEscapeDistance) return {std::move(figures), std::nullopt};

    figures.escape = static_cast<int>(positionEscapes[0].distance);
    figures.escapes = positionEscapes[0].ways;
    memory.FindDecisions(figures);
    figures.effort = memory.trialPlayer.Presses(memory.graph, memory.walkToExit);
    assert(figures.path.CountMoves() == *figures.escape);
    figures.passes = CountPasses(figures.path);
    const Rating rating = RatePuzzle(figures);
    return {std::move(figures), rating};
}

PuzzleAnalysis AnalyseLabyrinth(const Lattice& board, Dimensions dims) {
    return AnalysisWorkspace().Analyse(board, dims);
}

}  // namespace vg
