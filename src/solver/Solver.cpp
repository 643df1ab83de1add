// The shortest-escape search: a first-in, first-out breadth-first search over flat arrays.
//
// Moves are tried in the slot order left, right, up, down, pass and every state goes to the first
// node that reaches it, so the queue meets the nodes of each depth in the same order as a layer-by-
// layer walk of the search tree, and the first exit node created ends the first shortest escape.
#include "solver/Solver.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "solver/SimulateMonster.h"

namespace vg {

namespace {

struct SlotMove {
    MoveCode code;
    int rowDelta;
    int colDelta;
    LatticePos (*slot)(Cell);  // the wall slot the hero passes; none for the pass
};

constexpr SlotMove SlotMoves[] = {
    {MoveLeft, 0, -1, SlotLeft}, {MoveRight, 0, 1, SlotRight}, {MoveUp, -1, 0, SlotAbove},
    {MoveDown, 1, 0, SlotBelow}, {MovePass, 0, 0, nullptr},
};
constexpr int SlotMoveCount = 5;

// A parent link in one byte: the slot of the move and the monster's displacement in its reply,
// which is at most two steps each way. 0 is left for "not visited".
constexpr int MaxReplyDisplacement = 2;
constexpr int DisplacementSpan = 2 * MaxReplyDisplacement + 1;

std::uint8_t EncodeParentLink(int slot, Cell monsterBefore, Cell monsterAfter) {
    const int rowShift = monsterAfter.row - monsterBefore.row + MaxReplyDisplacement;
    const int colShift = monsterAfter.col - monsterBefore.col + MaxReplyDisplacement;
    return static_cast<std::uint8_t>(1 + (slot * DisplacementSpan + rowShift) * DisplacementSpan + colShift);
}

struct ParentStep {
    int slot;
    Cell hero;
    Cell monster;
};

ParentStep DecodeParentLink(std::uint8_t link, Cell hero, Cell monster) {
    const int value = link - 1;
    const int slot = value / (DisplacementSpan * DisplacementSpan);
    const int rowShift = value / DisplacementSpan % DisplacementSpan - MaxReplyDisplacement;
    const int colShift = value % DisplacementSpan - MaxReplyDisplacement;
    const SlotMove& move = SlotMoves[slot];
    return {slot, Cell{hero.row - move.rowDelta, hero.col - move.colDelta},
            Cell{monster.row - rowShift, monster.col - colShift}};
}

SolverWorkspace::QueuedState Pack(Cell hero, Cell monster) {
    return {static_cast<std::uint8_t>(hero.row), static_cast<std::uint8_t>(hero.col),
            static_cast<std::uint8_t>(monster.row), static_cast<std::uint8_t>(monster.col)};
}

bool InsideGrid(Dimensions dims, Cell cell) {
    return cell.row >= 0 && cell.row < dims.rowCount && cell.col >= 0 && cell.col < dims.colCount;
}

// Reads a board's pieces once; the whole grid is scanned, the last match winning.
struct StartPosition {
    Cell hero;
    Cell monster;
    Cell exit;
};

StartPosition FindStart(const Lattice& board, Dimensions dims) {
    return {*FindLast(board, dims, CellHero, ScanArea::WholeGrid), *FindLast(board, dims, CellMonster, ScanArea::WholeGrid),
            *FindLast(board, dims, CellExit, ScanArea::WholeGrid)};
}

class Search {
public:
    Search(const Lattice& board, Dimensions dims, std::uint8_t* visited, SolverWorkspace::QueuedState* queue)
        : board_(board), dims_(dims), start_(FindStart(board, dims)), visited_(visited), queue_(queue) {}

    SolverOutcome Run() {
        SolverOutcome outcome;
        // The start is queued without a visited mark, so it can be reached once more later.
        queue_[tail_++] = Pack(start_.hero, start_.monster);
        std::size_t layerEnd = tail_;
        int depth = 0;
        int deepest = 0;
        while (head_ < tail_) {
            if (head_ == layerEnd) {
                ++depth;
                layerEnd = tail_;
            }
            const SolverWorkspace::QueuedState node = queue_[head_++];
            ++outcome.searchNodeCount;
            if (Expand(Cell{node.heroRow, node.heroCol}, Cell{node.monsterRow, node.monsterCol})) deepest = depth + 1;
        }
        outcome.searchDepth = deepest + 1;
        outcome.escaped = exitFound_;
        if (exitFound_) outcome.path = PathTo(exitParent_, exitSlot_);
        return outcome;
    }

private:
    std::size_t StateIndex(Cell hero, Cell monster) const {
        const auto cellIndex = [this](Cell cell) { return static_cast<std::size_t>(cell.row * dims_.colCount + cell.col); };
        return cellIndex(hero) * static_cast<std::size_t>(dims_.rowCount * dims_.colCount) + cellIndex(monster);
    }

    // Creates the node's children; returns whether it created any, exit nodes included.
    bool Expand(Cell hero, Cell monster) {
        bool created = false;
        for (int slot = 0; slot < SlotMoveCount; ++slot) {
            const SlotMove& move = SlotMoves[slot];
            const Cell target{hero.row + move.rowDelta, hero.col + move.colDelta};
            if (move.slot) {
                // The grid's edge counts as a wall, so no board can lead the hero off the lattice.
                if (At(board_, move.slot(hero)) != SlotOpen || !InsideGrid(dims_, target)) continue;
                if (target == monster) continue;
                if (target == start_.exit) {
                    RecordExit({hero, monster}, slot);
                    created = true;
                    continue;
                }
            }
            const auto reply = SimulateMonster(board_, target, monster);
            if (!reply) continue;
            std::uint8_t& link = visited_[StateIndex(target, *reply)];
            if (link != 0) continue;
            link = EncodeParentLink(slot, monster, *reply);
            queue_[tail_++] = Pack(target, *reply);
            created = true;
        }
        return created;
    }

    struct State {
        Cell hero;
        Cell monster;
    };

    void RecordExit(State parent, int slot) {
        if (exitFound_) return;
        exitFound_ = true;
        exitParent_ = parent;
        exitSlot_ = slot;
    }

    // Follows the parent links back to the start. A shortest escape never passes through the
    // start's repeat (the start would escape sooner from there), so reaching the start ends it.
    MoveList PathTo(State last, int lastSlot) const {
        std::vector<MoveCode> reversed{SlotMoves[lastSlot].code};
        for (State state = last; !(state.hero == start_.hero && state.monster == start_.monster);) {
            const ParentStep step = DecodeParentLink(visited_[StateIndex(state.hero, state.monster)], state.hero, state.monster);
            reversed.push_back(SlotMoves[step.slot].code);
            state = {step.hero, step.monster};
        }
        MoveList path;
        std::for_each(reversed.rbegin(), reversed.rend(), [&path](MoveCode code) { path.AppendMove(code); });
        return path;
    }

    const Lattice& board_;
    const Dimensions dims_;
    const StartPosition start_;
    std::uint8_t* const visited_;
    SolverWorkspace::QueuedState* const queue_;
    std::size_t head_ = 0;
    std::size_t tail_ = 0;
    bool exitFound_ = false;
    State exitParent_{};
    int exitSlot_ = 0;
};

}  // namespace

SolverOutcome SolverWorkspace::Solve(const Lattice& board, Dimensions dims) {
    const auto cellCount = static_cast<std::size_t>(dims.rowCount * dims.colCount);
    const std::size_t stateCount = cellCount * cellCount;
    Reserve(stateCount);
    std::memset(visited_.get(), 0, visitedDirty_);
    visitedDirty_ = stateCount;
    return Search(board, dims, visited_.get(), queue_.get()).Run();
}

void SolverWorkspace::Reserve(std::size_t stateCount) {
    if (visitedCapacity_ < stateCount) {
        // Fresh zeroed memory costs nothing until a page is touched, so the table is never cleared here.
        visited_.reset(static_cast<std::uint8_t*>(std::calloc(stateCount, 1)));
        if (!visited_) throw std::bad_alloc();
        visitedCapacity_ = stateCount;
        visitedDirty_ = 0;
    }
    // Every queued node but the start holds a state of its own.
    if (queueCapacity_ < stateCount + 1) {
        queue_ = std::make_unique_for_overwrite<QueuedState[]>(stateCount + 1);
        queueCapacity_ = stateCount + 1;
    }
}

SolverOutcome SolveBoard(const Lattice& board, Dimensions dims) { return SolverWorkspace().Solve(board, dims); }

}  // namespace vg
