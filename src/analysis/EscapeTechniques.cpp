// Every technique is read from the escape's positions and the moves round them, so it costs a few
// looks per move of the escape and nothing per position of the graph.
#include "analysis/EscapeTechniques.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "solver/OpenSlots.h"
#include "solver/PackedState.h"

namespace vg {

namespace {

class EscapeReader {
public:
    explicit EscapeReader(const EscapeLine& line) : line_(line) {}

    std::uint32_t Position(std::size_t step) const { return line_.along[step]; }
    std::uint32_t HeroAt(std::size_t step) const { return HeroField(line_.graph.State(Position(step))); }
    std::uint32_t MonsterOf(std::uint32_t position) const { return MonsterField(line_.graph.State(position)); }
    int WalkAt(std::size_t step) const { return line_.walkToExit[HeroAt(step)]; }
    bool LastStep(std::size_t step) const { return step + 1 == line_.along.size(); }

    // The slot of the escape's move from a step; the last step's is its move onto the exit.
    unsigned SlotAt(std::size_t step) const { return line_.slots[step]; }

    bool Lost(std::uint32_t position) const {
        return position != PositionGraph::NoPosition && line_.escapes[position].distance == NoEscapeDistance;
    }

    // A move that leads, without a catch, to a position with no escape: what makes a decision.
    bool LosingMove(std::uint32_t position, unsigned slot) const { return Lost(line_.graph.Next(position, slot)); }

    bool Decision(std::uint32_t position) const {
        for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
            if (LosingMove(position, slot)) return true;
        }
        return false;
    }

    // Whether a move from a position led nowhere good: onto the monster, into a catch or a loss, or onto
    // an exit the monster stands on.
    bool Shut(std::uint32_t position, unsigned slot) const {
        if (line_.graph.ExitSlotPlusOne(position) == slot + 1) return false;
        const std::uint32_t next = line_.graph.Next(position, slot);
        return next == PositionGraph::NoPosition || Lost(next);
    }

    // The monster's reply leaves it where it stands: each of its greedy steps is walled.
    bool MonsterStays(std::uint32_t from, std::uint32_t to) const { return MonsterOf(from) == MonsterOf(to); }

    // The move leaves the monster held by its walls, and a move that would have let it go loses.
    bool Freeze(std::size_t step) const {
        if (LastStep(step)) return false;
        const std::uint32_t position = Position(step);
        if (!MonsterStays(position, Position(step + 1))) return false;
        for (unsigned slot = 0; slot < SolverSlotCount; ++slot) {
            const std::uint32_t next = line_.graph.Next(position, slot);
            if (Lost(next) && !MonsterStays(position, next)) return true;
        }
        return false;
    }

    // A pass, or a step that lengthens the hero's walk to the exit, where some move loses.
    bool Wait(std::size_t step) const { return SlotAt(step) == SlotMovePass && Decision(Position(step)); }

    bool StepBack(std::size_t step) const {
        return SlotAt(step) != SlotMovePass && !LastStep(step) && WalkAt(step + 1) > WalkAt(step) &&
               Decision(Position(step));
    }

    // The hero runs his walk to the exit from here on, and one move given away, a pass, loses.
    bool Race(std::size_t step) const {
        const auto movesLeft = static_cast<int>(line_.along.size() - step);
        return movesLeft == WalkAt(step) && LosingMove(Position(step), SlotMovePass);
    }

private:
    const EscapeLine& line_;
};

// A lure is a walk back over cells the hero has crossed, to go on from one of them by a move that was
// shut when he first stood there: in between he drew the monster off that way. Each walk back counts
// once, at its first such move.
class LureFinder {
public:
    explicit LureFinder(const EscapeReader& escape) : escape_(escape) { firstStep_.fill(Unvisited); }

    bool At(std::size_t step) {
        const std::uint32_t hero = escape_.HeroAt(step);
        if (firstStep_[hero] == Unvisited) {
            firstStep_[hero] = step;
            walkingBack_ = false;
            counted_ = false;
            return false;
        }
        if (step > 0 && hero != escape_.HeroAt(step - 1)) walkingBack_ = true;
        if (!walkingBack_ || counted_ || !escape_.Shut(escape_.Position(firstStep_[hero]), escape_.SlotAt(step)))
            return false;
        counted_ = true;
        return true;
    }

private:
    static constexpr std::size_t Unvisited = SIZE_MAX;

    const EscapeReader& escape_;
    std::array<std::size_t, CellMask + 1> firstStep_{};  // by a cell's field
    bool walkingBack_ = false;
    bool counted_ = false;
};

}  // namespace

std::vector<TechniqueUse> FindTechniques(const EscapeLine& line) {
    const EscapeReader escape(line);
    LureFinder lures(escape);
    std::vector<TechniqueUse> uses;
    for (std::size_t step = 0; step < line.along.size(); ++step) {
        const bool used[] = {escape.Freeze(step), escape.Wait(step), escape.StepBack(step), lures.At(step),
                             escape.Race(step)};
        for (const Technique technique : AllTechniques) {
            if (used[static_cast<std::size_t>(technique)]) uses.push_back({technique, static_cast<int>(step)});
        }
    }
    return uses;
}

int LongestPlainRun(std::span<const DecisionPoint> decisions, int escape) {
    int longest = 0;
    int runStart = 0;
    for (const DecisionPoint& decision : decisions) {
        longest = std::max(longest, decision.step - runStart);
        runStart = decision.step + 1;
    }
    return std::max(longest, escape - runStart);
}

}  // namespace vg
