// The figures come from one forward exploration and one backward search over the positions' bits: the escape
// distance of every position, found from the positions next to the exit, tells which positions are lost, how many
// shortest escapes there are, and which moves of the escape could lose.
#include "analysis/PuzzleAnalysis.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstddef>
#include <vector>

#include "analysis/EscapeDistances.h"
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

// Turns a labyrinth into its puzzle figures and a rating. Analyse first builds the position graph,
// then the escape distances over it, then each cell's walk to the exit; the decisions, the
// techniques and the trial player all read these shared tables, so the order matters. Distances
// are indexed by the graph's position numbers and belong to the board built last. A labyrinth
// without an escape gets the figures that need none and leaves before the rest.
int PuzzleFigures::TechniqueCount(Technique technique) const {
    return static_cast<int>(std::count_if(techniques.begin(), techniques.end(),
                                          [technique](const TechniqueUse& use) { return use.technique == technique; }));
}

int PuzzleFigures::NoEscapePermille() const {
    if (positions == 0) return 0;
    const auto lost = static_cast<long long>(noEscapePositions);
    // Doubling both sides of the fraction lets integer division round half up: 1 lost of 16 is
    // 62.5 permille, and (2000 + 16) / 32 gives 63.
    return static_cast<int>((2000 * lost + positions) / (2 * static_cast<long long>(positions)));
}

struct AnalysisWorkspace::Memory {
    PositionGraph graph;
    EscapeDistances distances;
    std::array<int, CellMask + 1> walkToExit{};  // by a cell's field
    LookaheadSearch lookahead;
    TrialPlayer trialPlayer;

    void FindWalksToExit(const Lattice& board, Dimensions dims, Cell exit);
    void FindDecisions(PuzzleFigures& figures);
    // The positions of the first shortest escape, the start first, and the slot of each one's move.
    void FindFirstEscape(std::vector<std::uint32_t>& along, std::vector<unsigned>& slots) const;
};

// The solver's first escape, breadth first in slot order, is the shortest escape whose moves come first in slot
// order: from each position, the first move to a position one move nearer the exit.
void AnalysisWorkspace::Memory::FindFirstEscape(std::vector<std::uint32_t>& along, std::vector<unsigned>& slots) const {
    const std::span<const PositionEscape> escapes = distances.All();
    std::uint32_t position = graph.Start();
    along.push_back(position);
    // A distance counts the moves left, the step onto the exit included, so the loop stops at the
    // position next to the exit. The start must have an escape.
    for (std::uint32_t distance = escapes[position].distance; distance > 1; --distance) {
        unsigned slot = 0;
        std::uint32_t next = graph.Next(position, slot);
        // The slot needs no upper bound: a position more than one move from the exit has a move to
        // one exactly one nearer, so the scan ends there at the latest.
        while (next == PositionGraph::NoPosition || escapes[next].distance != distance - 1)
            next = graph.Next(position, ++slot);
        slots.push_back(slot);
        along.push_back(next);
        position = next;
    }
    // Next gives no position for the move onto the exit, so the last slot is asked for separately.
    // It makes both lists equally long: an escape of 3 moves adds two slots in the loop and the
    // third here.
    slots.push_back(graph.ExitSlotPlusOne(position) - 1);
}

void AnalysisWorkspace::Memory::FindWalksToExit(const Lattice& board, Dimensions dims, Cell exit) {
    const std::vector<int> walks = WalkDistances(board, dims, exit);
    // Clears the last board's walks too, and leaves the largest distance wherever the exit cannot
    // be reached, so that such a cell never looks near.
    walkToExit.fill(INT_MAX);
    for (int row = 0; row < dims.rowCount; ++row) {
        for (int col = 0; col < dims.colCount; ++col) {
            const int walk = walks[static_cast<std::size_t>(row * dims.colCount + col)];
            if (walk >= 0) walkToExit[PackCell({row, col})] = walk;
        }
    }
}

// Needs the distances and the walks to the exit of this board, and a start with an escape, since
// it follows the first shortest one.
void AnalysisWorkspace::Memory::FindDecisions(PuzzleFigures& figures) {
    lookahead.Begin(graph, walkToExit);
    const PositionEscape* const positionEscapes = distances.All().data();
    std::vector<std::uint32_t> along;
    std::vector<unsigned> slots;
    FindFirstEscape(along, slots);
    for (std::size_t step = 0; step < along.size(); ++step) {
        std::vector<std::uint32_t> losing;
        for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
            const std::uint32_t next = graph.Next(along[step], slot);
            // The test for no position must come first, as that value is no index into the
            // distances. It also keeps blocked moves and catches out of the losing ones: only a
            // move that the hero survives into a lost position counts.
            if (next != PositionGraph::NoPosition && positionEscapes[next].distance == NoEscapeDistance)
                losing.push_back(next);
        }
        // Besides skipping positions that are no decision, this keeps the maximum below from being
        // taken over nothing.
        if (losing.empty()) continue;
        const std::vector<int> lookaheads = lookahead.Lookaheads(along[step], losing);
        const DecisionPoint decision{static_cast<int>(step), static_cast<int>(losing.size()),
                                     *std::max_element(lookaheads.begin(), lookaheads.end())};
        figures.decisions.push_back(decision);
        figures.lookahead = std::max(figures.lookahead, decision.lookahead);
    }
    for (const unsigned slot : slots) figures.path.AppendMove(SlotCodes[slot]);
    figures.techniques = FindTechniques({graph, along, slots, {positionEscapes, graph.Size()}, walkToExit});
    // Has to follow the loop that fills the decisions; the number of positions along the escape
    // equals its number of moves.
    figures.plainRun = LongestPlainRun(figures.decisions, static_cast<int>(along.size()));
}

namespace {

// Cells that the walls part from the hero's; the monster is no wall, so a cell he guards still counts.
int UnreachableCells(const std::vector<int>& walk, Dimensions dims) {
    int unreachable = 0;
    // Counting from 1 leaves out the ring around the interior, whose cells would otherwise count
    // as unreachable.
    for (int row = 1; row <= InteriorRows(dims); ++row) {
        for (int col = 1; col <= InteriorCols(dims); ++col) {
            unreachable += walk[static_cast<std::size_t>(row * dims.colCount + col)] < 0 ? 1 : 0;
        }
    }
    return unreachable;
}

}  // namespace

AnalysisWorkspace::AnalysisWorkspace() : memory_(std::make_unique<Memory>()) {}
// Defaulted here and not in the header, because destroying or moving the pointer's owner needs
// Memory to be a complete type.
AnalysisWorkspace::~AnalysisWorkspace() = default;
AnalysisWorkspace::AnalysisWorkspace(AnalysisWorkspace&&) noexcept = default;
AnalysisWorkspace& AnalysisWorkspace::operator=(AnalysisWorkspace&&) noexcept = default;

PuzzleAnalysis AnalysisWorkspace::Analyse(const Lattice& board, Dimensions dims) {
    Memory& memory = *memory_;
    memory.graph.Build(board, dims);
    memory.distances.Find(memory.graph);

    PuzzleFigures figures;
    const std::uint32_t size = memory.graph.Size();
    const PositionEscape* const positionEscapes = memory.distances.All().data();
    const std::uint32_t start = memory.graph.Start();
    figures.positions = static_cast<int>(size);
    figures.noEscapePositions =
        static_cast<int>(std::count_if(positionEscapes, positionEscapes + size, [](const PositionEscape& escape) {
            return escape.distance == NoEscapeDistance;
        }));
    const std::vector<int> walk = WalkDistances(board, dims, *FindLast(board, dims, CellHero, ScanArea::WholeGrid));
    const Cell exit = *FindLast(board, dims, CellExit, ScanArea::WholeGrid);
    memory.FindWalksToExit(board, dims, exit);
    // A walk of -1 means the walls part the hero from the exit; the figure then stays empty
    // instead of holding a negative length.
    if (const int toExit = walk[static_cast<std::size_t>(exit.row * dims.colCount + exit.col)]; toExit >= 0) {
        figures.walk = toExit;
    }
    figures.unreachable = UnreachableCells(walk, dims);
    // Must stay ahead of FindDecisions, which would otherwise look for an escape that does not
    // exist. Escape, plain run and effort remain empty.
    if (positionEscapes[start].distance == NoEscapeDistance) return {std::move(figures), std::nullopt};

    figures.escape = static_cast<int>(positionEscapes[start].distance);
    figures.escapes = positionEscapes[start].ways;
    memory.FindDecisions(figures);
    figures.effort = memory.trialPlayer.Presses(memory.graph, memory.walkToExit);
    assert(figures.path.CountMoves() == *figures.escape);
    figures.passes = CountPasses(figures.path);
    // Rated in a statement of its own: inside the braces below, the figures would already have
    // been moved from when the rating read them.
    const Rating rating = RatePuzzle(figures);
    return {std::move(figures), rating};
}

PuzzleAnalysis AnalyseLabyrinth(const Lattice& board, Dimensions dims) {
    return AnalysisWorkspace().Analyse(board, dims);
}

}  // namespace vg
