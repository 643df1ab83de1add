// Both ways of telling the moves apart are breadth-first looks grown one layer at a time side by side,
// so that a losing move costs only the layers it takes to tell it apart.
#include "analysis/Lookahead.h"

#include <algorithm>
#include <climits>

#include "solver/OpenSlots.h"
#include "solver/PackedState.h"

namespace vg {

// The moves the looks read again and again, each worked out from the rules once per labyrinth; the memory is set
// up only when a look first asks, as most labyrinths need none.
class LookaheadSearch::Moves {
public:
    void Begin(const PositionGraph& graph) {
        graph_ = &graph;
        ready_ = false;
    }

    const PositionGraph& Graph() const { return *graph_; }

    std::uint32_t Next(std::uint32_t position, unsigned slot) {
        if (!ready_) {
            next_.assign(static_cast<std::size_t>(graph_->Size()) * SolverSlotCount, Unknown);
            ready_ = true;
        }
        std::uint32_t& next = next_[static_cast<std::size_t>(position) * SolverSlotCount + slot];
        if (next == Unknown) next = graph_->Next(position, slot);
        return next;
    }

private:
    static constexpr std::uint32_t Unknown = PositionGraph::NoPosition - 1;

    const PositionGraph* graph_ = nullptr;
    std::vector<std::uint32_t> next_;  // by position and slot
    bool ready_ = false;
};

// The positions within so many moves of a set of positions, layer by layer, with the shortest walk to
// the exit among them; a move onto the exit counts as a walk of 0 one layer further on.
class LookaheadSearch::Look {
public:
    void Start(Moves& moves, std::span<const int> walkToExit, std::span<const std::uint32_t> from, bool exitAtOnce) {
        moves_ = &moves;
        walkToExit_ = walkToExit;
        Prepare(moves.Graph().Size());
        tail_ = 0;
        for (const std::uint32_t position : from) Meet(position);
        layerStart_ = 0;
        exhausted_ = false;
        int best = exitAtOnce ? 0 : INT_MAX;
        for (std::uint32_t i = 0; i < tail_; ++i) best = std::min(best, WalkOf(queue_[i]));
        bestWithin_.assign(1, best);
    }

    // The shortest walk met within `depth` layers, growing the look as far as that takes.
    int BestWithin(int depth) {
        while (static_cast<int>(bestWithin_.size()) <= depth) Grow();
        return bestWithin_[static_cast<std::size_t>(depth)];
    }

    // Adds the next layer; false when it is empty, every line having been caught or come back.
    bool Grow() {
        const std::uint32_t layerEnd = tail_;
        int best = bestWithin_.back();
        for (std::uint32_t i = layerStart_; i < layerEnd; ++i) {
            const std::uint32_t position = queue_[i];
            if (moves_->Graph().ExitSlotPlusOne(position) != 0) best = 0;
            for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
                const std::uint32_t next = moves_->Next(position, slot);
                if (next == PositionGraph::NoPosition || marks_[next] == mark_) continue;
                Meet(next);
                best = std::min(best, WalkOf(next));
            }
        }
        layerStart_ = layerEnd;
        bestWithin_.push_back(best);
        exhausted_ = exhausted_ || tail_ == layerEnd;
        return !exhausted_;
    }

private:
    int WalkOf(std::uint32_t position) const { return walkToExit_[HeroField(moves_->Graph().State(position))]; }

    void Meet(std::uint32_t position) {
        marks_[position] = mark_;
        queue_[tail_++] = position;
    }

    // Each look marks with a number of its own, so the marks are cleared only when the numbers run out.
    void Prepare(std::uint32_t size) {
        if (capacity_ < size) {
            marks_ = std::make_unique<std::uint32_t[]>(size);
            queue_.reset(new std::uint32_t[size]);
            capacity_ = size;
            mark_ = 0;
        }
        if (mark_ == UINT32_MAX) {
            std::fill_n(marks_.get(), capacity_, 0u);
            mark_ = 0;
        }
        ++mark_;
    }

    Moves* moves_ = nullptr;
    std::span<const int> walkToExit_;
    std::unique_ptr<std::uint32_t[]> marks_;
    std::unique_ptr<std::uint32_t[]> queue_;
    std::uint32_t capacity_ = 0;
    std::uint32_t mark_ = 0;
    std::uint32_t tail_ = 0;
    std::uint32_t layerStart_ = 0;
    bool exhausted_ = false;
    std::vector<int> bestWithin_;  // by depth
};

LookaheadSearch::LookaheadSearch()
    : moves_(std::make_unique<Moves>()), right_(std::make_unique<Look>()), wrong_(std::make_unique<Look>()) {}
LookaheadSearch::~LookaheadSearch() = default;

void LookaheadSearch::Begin(const PositionGraph& graph, std::span<const int> walkToExit) {
    graph_ = &graph;
    walkToExit_ = walkToExit;
    moves_->Begin(graph);
}

std::vector<int> LookaheadSearch::Lookaheads(std::uint32_t position, std::span<const std::uint32_t> losing) {
    std::vector<std::uint32_t> right;
    for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
        const std::uint32_t next = moves_->Next(position, slot);
        if (next != PositionGraph::NoPosition && std::find(losing.begin(), losing.end(), next) == losing.end())
            right.push_back(next);
    }
    right_->Start(*moves_, walkToExit_, right, graph_->ExitSlotPlusOne(position) != 0);
    std::vector<int> lookaheads;
    for (const std::uint32_t move : losing) lookaheads.push_back(LookaheadOf(move));
    return lookaheads;
}

int LookaheadSearch::LookaheadOf(std::uint32_t losing) {
    const std::uint32_t from[] = {losing};
    wrong_->Start(*moves_, walkToExit_, from, false);
    for (int depth = 0; depth < LookaheadHorizon; ++depth) {
        if (right_->BestWithin(depth) < wrong_->BestWithin(depth)) return depth;
        if (!wrong_->Grow()) return depth + 1;
    }
    return LookaheadHorizon;
}

}  // namespace vg
