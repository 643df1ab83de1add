// Positions are (hero, monster) pairs in std::map; distances are relaxed until nothing changes.
#include "ReferenceAnalysis.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "model/PieceScans.h"
#include "rules/Pursuit.h"
#include "solver/Solver.h"

namespace vg::reference {

namespace {

using Position = std::pair<Cell, Cell>;  // hero, monster

// Compares hero row, hero column, monster row, then monster column, so two positions are the same
// key only when all four numbers agree. The same hero cell with the monster elsewhere is a
// different position.
struct CellOrder {
    bool operator()(const Position& a, const Position& b) const {
        return std::tie(a.first.row, a.first.col, a.second.row, a.second.col) <
               std::tie(b.first.row, b.first.col, b.second.row, b.second.col);
    }
};

template <typename T>
using PositionMap = std::map<Position, T, CellOrder>;
using PositionSet = std::set<Position, CellOrder>;

// What one move from a position leads to.
struct Step {
    // True only for a move onto the exit, and next is then empty, so a caller has to look here
    // before it takes an empty next for a blocked or caught move.
    bool exit = false;
    std::optional<Position> next;  // none: blocked, onto the monster, caught or the exit
};

class Rules {
public:
    // Keeps a reference to the board, which must outlive the rules and whatever is built on them.
    Rules(const Lattice& board, Dimensions dims, Cell exit) : board_(board), dims_(dims), exit_(exit) {}

    // Plays one whole turn: the hero's move, then the monster's reply to the hero's new cell.
    Step Move(const Position& from, MoveCode code) const {
        const auto [hero, monster] = from;
        Cell to = hero;
        if (code != MovePass) {
            to = Neighbour(hero, code);
            // The grid test comes first, so the slot is read only for a neighbour that lies on the
            // grid.
            if (!IsOnGrid(dims_, to) || At(board_, DirectionOf(code).slot(hero)) != SlotOpen || to == monster)
                return {};
            // Tested before the monster replies: a hero who steps onto the exit has escaped,
            // wherever the monster stands.
            if (to == exit_) return {true, std::nullopt};
        }
        // A pass comes here with the hero's cell unchanged, so the monster still gets its reply
        // and may catch him.
        const MonsterSteps reply = SimulateMonster(board_, to, monster);
        if (reply.caught) return {};
        return {false, Position{to, reply.Last(monster)}};
    }

    Dimensions Dims() const { return dims_; }
    const Lattice& Board() const { return board_; }
    Cell Exit() const { return exit_; }

private:
    const Lattice& board_;
    Dimensions dims_;
    Cell exit_;
};

// The order matters to TrialReader, which settles equal walks by the earlier move; the pass
// therefore comes last.
constexpr MoveCode AllMoves[] = {MoveLeft, MoveRight, MoveUp, MoveDown, MovePass};

// Breadth-first from the start, which is itself in the result. A position is queued only when the
// insertion finds it new, so each is expanded once and the loop ends. The set is closed under
// Move, and the distance lookups rely on that.
PositionSet Reachable(const Rules& rules, const Position& start) {
    PositionSet seen{start};
    std::deque<Position> queue{start};
    while (!queue.empty()) {
        const Position position = queue.front();
        queue.pop_front();
        for (const MoveCode code : AllMoves) {
            const Step step = rules.Move(position, code);
            if (step.next && seen.insert(*step.next).second) queue.push_back(*step.next);
        }
    }
    return seen;
}

// Moves to the exit, relaxed over every position until no distance falls; INT_MAX when lost.
PositionMap<int> EscapeDistances(const Rules& rules, const PositionSet& positions) {
    PositionMap<int> distance;
    for (const Position& position : positions) distance[position] = INT_MAX;
    // Distances only ever fall, so the passes come to an end. A pass may already use values
    // lowered earlier in the same pass; that only speeds it up.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Position& position : positions) {
            for (const MoveCode code : AllMoves) {
                const Step step = rules.Move(position, code);
                // A position next to the exit gets 1, one whose best reply position has 1 gets 2,
                // and so on. The INT_MAX test keeps the + 1 from overflowing on a position not yet
                // known to escape.
                const int through = step.exit                                     ? 1
                                    : step.next && distance[*step.next] < INT_MAX ? distance[*step.next] + 1
                                                                                  : INT_MAX;
                if (through < distance[position]) {
                    distance[position] = through;
                    changed = true;
                }
            }
        }
    }
    return distance;
}

// Counts the shortest move sequences to the exit. It follows only moves that bring the distance
// down by exactly one, so the recursion ends at distance 1. The position asked about must have an
// escape.
std::uint64_t CountEscapes(const Rules& rules, const PositionMap<int>& distance, const Position& from,
                           PositionMap<std::uint64_t>& memo) {
    if (const auto known = memo.find(from); known != memo.end()) return known->second;
    std::uint64_t count = 0;
    for (const MoveCode code : AllMoves) {
        const Step step = rules.Move(from, code);
        // With an exit move the distance here is 1, and no position has distance 0, so nothing is
        // added by recursion as well.
        if (step.exit) ++count;
        if (step.next && distance.at(*step.next) == distance.at(from) - 1) {
            count += CountEscapes(rules, distance, *step.next, memo);
        }
    }
    // Capped before it is stored, so a sum adds at most one capped value per move, however many
    // escapes there are.
    count = std::min(count, EscapeCountCap);
    memo[from] = count;
    return count;
}

// Walking steps from one cell to every cell with the monster left out, indexed row by row over the
// whole grid; -1 marks a cell that cannot be reached. Run from the exit it serves as the walk to
// the exit, which relies on an open slot being passable both ways.
std::vector<int> WalksFrom(const Lattice& board, Dimensions dims, Cell from) {
    std::vector<int> walk(static_cast<std::size_t>(dims.rowCount * dims.colCount), -1);
    const auto index = [dims](Cell cell) { return static_cast<std::size_t>(cell.row * dims.colCount + cell.col); };
    std::deque<Cell> queue{from};
    walk[index(from)] = 0;
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        for (const MoveCode code : WalkingMoves) {
            const Cell next = Neighbour(cell, code);
            // A negative walk means not met yet. The queue runs in order of distance, so the first
            // value written is the shortest and is never replaced.
            if (IsOnGrid(dims, next) && At(board, DirectionOf(code).slot(cell)) == SlotOpen && walk[index(next)] < 0) {
                walk[index(next)] = walk[index(cell)] + 1;
                queue.push_back(next);
            }
        }
    }
    return walk;
}

// The positions first met at each depth of a look from a set of positions, and whether a move onto
// the exit was met at each depth.
class Look {
public:
    Look(const Rules& rules, const std::vector<Position>& from) : rules_(rules) {
        layers_.push_back(from);
        for (const Position& position : from) seen_.insert(position);
    }

    // The layer at the depth, looked up as far as needed; empty beyond the last position.
    const std::vector<Position>& Layer(std::size_t depth) {
        // Each round expands the last layer by one move. An empty layer expands to another empty
        // one, so any depth can be asked for.
        while (layers_.size() <= depth) {
            std::vector<Position> next;
            bool exit = false;
            for (const Position& position : layers_.back()) {
                for (const MoveCode code : AllMoves) {
                    const Step step = rules_.Move(position, code);
                    exit = exit || step.exit;
                    if (step.next && seen_.insert(*step.next).second) next.push_back(*step.next);
                }
            }
            // Written when a layer is expanded, so exitAt_ stays one entry shorter than layers_.
            exitAt_.push_back(exit);
            layers_.push_back(std::move(next));
        }
        // The reference points into layers_, which a deeper call may reallocate; finish with one
        // layer before asking for the next.
        return layers_[depth];
    }
    // Covers exit moves made from layers 0 to depth - 1. For depth 2 these are the moves out of
    // layers 0 and 1; for depth 0 the range is empty and the answer is false. The call to Layer
    // makes sure that many entries exist.
    bool ExitReachedBy(std::size_t depth) {
        Layer(depth);
        return std::find(exitAt_.begin(), exitAt_.begin() + static_cast<std::ptrdiff_t>(depth), true) !=
               exitAt_.begin() + static_cast<std::ptrdiff_t>(depth);
    }

private:
    const Rules& rules_;
    std::vector<std::vector<Position>> layers_;
    std::vector<bool> exitAt_;  // a move onto the exit from the layer of that depth
    PositionSet seen_;
};

// The nearest the hero gets to the exit within the depth, by bare walk: 0 once the exit itself can
// be reached, INT_MAX when no position met has a walk to it.
int BestWithin(Look& look, std::size_t depth, const std::vector<int>& walkToExit, Dimensions dims, bool exitAtOnce) {
    if (exitAtOnce || look.ExitReachedBy(depth)) return 0;
    int best = INT_MAX;
    for (std::size_t d = 0; d <= depth; ++d) {
        for (const Position& position : look.Layer(d)) {
            const int walk =
                walkToExit[static_cast<std::size_t>(position.first.row * dims.colCount + position.first.col)];
            if (walk >= 0) best = std::min(best, walk);
        }
    }
    return best;
}

// The smallest depth at which the right moves look strictly better than the losing one. If the
// exit is one move away, the right side scores 0 while the losing hero is still at least one step
// off, so the answer is 0. In that case the list of right positions may be empty.
int Lookahead(const Rules& rules, const std::vector<Position>& right, bool exitAtOnce, const Position& losing,
              const std::vector<int>& walkToExit) {
    Look rightLook(rules, right);
    Look wrongLook(rules, {losing});
    for (int depth = 0; depth < LookaheadHorizon; ++depth) {
        const auto d = static_cast<std::size_t>(depth);
        if (BestWithin(rightLook, d, walkToExit, rules.Dims(), exitAtOnce) <
            BestWithin(wrongLook, d, walkToExit, rules.Dims(), false))
            return depth;
        // The losing side has run out of new positions, so one step deeper shows it up. A losing
        // position whose every move is caught or blocked thus costs 1 at most.
        if (wrongLook.Layer(d + 1).empty()) return depth + 1;
    }
    return LookaheadHorizon;
}

// The definitions of docs/RATING.md read straight off the rules, step by step along the escape.
class TechniqueReader {
public:
    TechniqueReader(const Rules& rules, const PositionMap<int>& distance, const std::vector<int>& toExit)
        : rules_(rules), distance_(distance), toExit_(toExit) {}

    // Expects along[step] to be the position before move number step, one entry per move of the
    // path.
    std::vector<TechniqueUse> Read(const std::vector<Position>& along, const MoveList& path) const {
        std::vector<TechniqueUse> uses;
        // Keyed by the hero's cell alone, because a lure is a return to the same cell with the
        // monster somewhere else.
        std::map<std::pair<int, int>, int> firstStep;  // by the hero's (row, column)
        bool walkingBack = false;
        bool lureCounted = false;
        const int moves = path.CountMoves();
        for (int step = 0; step < moves; ++step) {
            const Position& here = along[static_cast<std::size_t>(step)];
            const MoveCode code = path[step];
            const bool last = step + 1 == moves;
            const bool decision = Decision(here);
            const auto add = [&uses, step](Technique technique) { uses.push_back({technique, step}); };

            // The monster stays put on this move, although some losing move would have let it
            // shift. The last move is left out because along holds no position after it.
            if (!last && along[static_cast<std::size_t>(step) + 1].second == here.second && LetsTheMonsterGo(here))
                add(Technique::Freeze);
            if (code == MovePass && decision) add(Technique::Wait);
            if (code != MovePass && !last && Walk(along[static_cast<std::size_t>(step) + 1].first) > Walk(here.first) &&
                decision)
                add(Technique::StepBack);

            const std::pair<int, int> cell{here.first.row, here.first.col};
            // A cell entered for the first time ends any walk back, so a later return can count a
            // lure of its own.
            if (const auto first = firstStep.find(cell); first == firstStep.end()) {
                firstStep[cell] = step;
                walkingBack = false;
                lureCounted = false;
            } else {
                // Only arriving from another cell starts a walk back; a pass on a known cell
                // leaves the flag as it was.
                if (step > 0 && along[static_cast<std::size_t>(step) - 1].first != here.first) walkingBack = true;
                // Tests the move played now against the position at the first visit. In an escape
                // LRUR the hero is back on his first cell at step 2; if U was caught or lost from
                // along[0], the lure is noted at step 2. One walk back counts one lure at most.
                if (walkingBack && !lureCounted && Shut(along[static_cast<std::size_t>(first->second)], code)) {
                    add(Technique::Lure);
                    lureCounted = true;
                }
            }

            // The moves left equal the bare walk, so there is no move to spare, and a pass here
            // would lose. With two moves in all and a walk of 2, step 0 qualifies.
            if (moves - step == Walk(here.first) && Loses(here, MovePass)) add(Technique::Race);
        }
        return uses;
    }

private:
    int Walk(Cell cell) const {
        return toExit_[static_cast<std::size_t>(cell.row * rules_.Dims().colCount + cell.col)];
    }

    // Only a move that leaves the hero alive in a position without escape. Blocked moves,
    // immediate catches and the exit have no next position and do not count, so they make no
    // decision either.
    bool Loses(const Position& from, MoveCode code) const {
        const Step step = rules_.Move(from, code);
        return step.next && distance_.at(*step.next) == INT_MAX;
    }

    bool Decision(const Position& from) const {
        return std::any_of(std::begin(AllMoves), std::end(AllMoves),
                           [this, &from](MoveCode code) { return Loses(from, code); });
    }

    bool LetsTheMonsterGo(const Position& from) const {
        return std::any_of(std::begin(AllMoves), std::end(AllMoves), [this, &from](MoveCode code) {
            const Step step = rules_.Move(from, code);
            // Loses goes first: it guarantees that next holds a position before it is read.
            return Loses(from, code) && step.next->second != from.second;
        });
    }

    // The hero's cell is the same, so a move that leads nowhere was caught or met the monster.
    bool Shut(const Position& from, MoveCode code) const {
        // Wider than Loses, since a move without a next position counts too, unless it reached the
        // exit.
        const Step step = rules_.Move(from, code);
        return !step.exit && (!step.next || distance_.at(*step.next) == INT_MAX);
    }

    const Rules& rules_;
    const PositionMap<int>& distance_;
    const std::vector<int>& toExit_;
};

// Decisions at steps 7 and 9 of 12 moves leave runs of 7, 1 and 2, so the result is 7. Without
// moves it is 0.
int PlainRun(const std::vector<DecisionPoint>& decisions, int moves) {
    int longest = 0;
    int run = 0;
    for (int step = 0; step < moves; ++step) {
        const bool decision = std::any_of(decisions.begin(), decisions.end(),
                                          [step](const DecisionPoint& point) { return point.step == step; });
        run = decision ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace

// The trial-and-error player, move by move from the rules: each try is the untried move to a position not
// met yet whose hero cell walks nearest the exit, the first such in move order; a dead end is a move taken
// back. Counted recursively, as a player would say it: a move, the presses after it, and its return.
class TrialReader {
public:
    TrialReader(const Rules& rules, const std::vector<int>& toExit) : rules_(rules), toExit_(toExit) {}

    // Empty when every position within reach was tried without meeting the exit. The positions met
    // stay in seen_, so a reader serves one start only.
    std::optional<int> Presses(const Position& start) {
        seen_.insert(start);
        int presses = 0;
        if (Explore(start, presses)) return presses;
        return std::nullopt;
    }

private:
    // True once the exit is reached, the presses counted up to it.
    bool Explore(const Position& here, int& presses) {
        std::vector<Position> options;
        for (const MoveCode code : AllMoves) {
            const Step next = rules_.Move(here, code);
            // An exit move wins over all other moves, even earlier ones in the order, because
            // those are only collected here and not yet tried.
            if (next.exit) {
                ++presses;
                return true;
            }
            if (next.next) options.push_back(*next.next);
        }
        for (;;) {
            const Position* best = nullptr;
            for (const Position& option : options) {
                // Checked afresh each round, since the try before may have met this option further
                // down.
                if (seen_.contains(option)) continue;
                // Strictly less, so of equal walks the earlier move is kept.
                if (best == nullptr || Walk(option.first) < Walk(best->first)) best = &option;
            }
            // A dead end costs two presses: one for the try, counted by the caller, and one for
            // the return, counted inside when no option is left.
            ++presses;  // the try, or the way back from here when none is left
            if (best == nullptr) return false;
            seen_.insert(*best);
            if (Explore(*best, presses)) return true;
        }
    }

    int Walk(Cell cell) const {
        const int walk = toExit_[static_cast<std::size_t>(cell.row * rules_.Dims().colCount + cell.col)];
        // Turns -1 into the largest value, so a cell without a walk to the exit is tried last
        // instead of first.
        return walk < 0 ? INT_MAX : walk;
    }

    const Rules& rules_;
    const std::vector<int>& toExit_;
    PositionSet seen_;
};

PuzzleFigures AnalyseSlowly(const Lattice& board, Dimensions dims) {
    // The three searches are dereferenced unchecked, hence the need for a hero, a monster and an
    // exit on the board.
    const Cell hero = *FindLast(board, dims, CellHero, ScanArea::WholeGrid);
    const Cell monster = *FindLast(board, dims, CellMonster, ScanArea::WholeGrid);
    const Cell exit = *FindLast(board, dims, CellExit, ScanArea::WholeGrid);
    const Rules rules(board, dims, exit);
    const Position start{hero, monster};
    const PositionSet positions = Reachable(rules, start);
    const PositionMap<int> distance = EscapeDistances(rules, positions);

    PuzzleFigures figures;
    figures.positions = static_cast<int>(positions.size());
    figures.noEscapePositions = static_cast<int>(
        std::count_if(distance.begin(), distance.end(), [](const auto& entry) { return entry.second == INT_MAX; }));
    const std::vector<int> fromHero = WalksFrom(board, dims, hero);
    const std::vector<int> toExit = WalksFrom(board, dims, exit);
    if (const int walk = fromHero[static_cast<std::size_t>(exit.row * dims.colCount + exit.col)]; walk >= 0) {
        figures.walk = walk;
    }
    // Interior cells only; the ring around them, where the exit lies, is not counted.
    for (int row = 1; row <= InteriorRows(dims); ++row) {
        for (int col = 1; col <= InteriorCols(dims); ++col) {
            figures.unreachable += fromHero[static_cast<std::size_t>(row * dims.colCount + col)] < 0 ? 1 : 0;
        }
    }
    // A lost start keeps the figures set so far. Everything below needs an escape to follow, and
    // CountEscapes a finite distance.
    if (distance.at(start) == INT_MAX) return figures;

    figures.escape = distance.at(start);
    PositionMap<std::uint64_t> memo;
    figures.escapes = CountEscapes(rules, distance, start, memo);
    figures.path = SolveBoard(board, dims).path;
    Position position = start;
    std::vector<Position> along;
    for (int step = 0; step < figures.path.CountMoves(); ++step) {
        along.push_back(position);
        std::vector<Position> right;
        std::vector<Position> losing;
        bool exitAtOnce = false;
        for (const MoveCode code : AllMoves) {
            const Step next = rules.Move(position, code);
            exitAtOnce = exitAtOnce || next.exit;
            // Blocked moves, catches and the exit land in neither list; the exit is remembered in
            // exitAtOnce.
            if (next.next) (distance.at(*next.next) == INT_MAX ? losing : right).push_back(*next.next);
        }
        if (!losing.empty()) {
            DecisionPoint decision{step, static_cast<int>(losing.size()), 0};
            for (const Position& wrong : losing) {
                // The hardest losing move to see through sets the lookahead of the decision.
                decision.lookahead = std::max(decision.lookahead, Lookahead(rules, right, exitAtOnce, wrong, toExit));
            }
            figures.decisions.push_back(decision);
            figures.lookahead = std::max(figures.lookahead, decision.lookahead);
        }
        const MoveCode code = figures.path[step];
        figures.passes += code == MovePass ? 1 : 0;
        // The last move goes onto the exit and has no next position, so it must not be
        // dereferenced.
        if (step + 1 < figures.path.CountMoves()) position = *rules.Move(position, code).next;
    }
    figures.techniques = TechniqueReader(rules, distance, toExit).Read(along, figures.path);
    figures.plainRun = PlainRun(figures.decisions, figures.path.CountMoves());
    figures.effort = TrialReader(rules, toExit).Presses(start);
    return figures;
}

}  // namespace vg::reference
