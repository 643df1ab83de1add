// The monster's replies turned round: the steps that can have brought a monster to where it stands.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Geometry.h"

#include "solver/MonsterReplies.h"
#include "solver/PackedState.h"

namespace vg::monster_origins {

// A reply is two steps of one cell, each towards the hero, so a monster ends at most two cells from where it
// stood, in one of thirteen steps, by row and column: staying, one cell, two cells in a line, one cell each way.
inline constexpr std::array<int, 13> RowSteps = {0, 0, 0, -1, 1, 0, 0, -2, 2, -1, -1, 1, 1};
inline constexpr std::array<int, 13> ColSteps = {0, -1, 1, 0, 0, -2, 2, 0, 0, -1, 1, -1, 1};
inline constexpr std::size_t StepCount = RowSteps.size();

// Each step as an addition to a cell's field (see AsMonsterStep), by bit of a set of steps.
inline constexpr auto Steps = [] {
    std::array<std::uint32_t, StepCount> steps{};
    for (std::size_t bit = 0; bit < StepCount; ++bit) steps[bit] = PackStep(RowSteps[bit], ColSteps[bit]);
    return steps;
}();

// Where the hero stands from the monster's cell, clamped to four cells each way: the two cells a reply looks at
// from where the monster stood, and the two it may have come.
inline constexpr int Reach = MonsterReplies::Reach + 2;
inline constexpr int Span = 2 * Reach + 1;

// A reply never steps away from the hero or past his line, so only these steps can have ended next to him: by
// the clamped offset, row above column, the steps as bits. Which of them did is the replies' to say.
inline constexpr auto CandidateSteps = [] {
    const auto towards = [](int step, int gap) { return step == 0 || (step * gap > 0 && step * step <= step * gap); };
    std::array<std::uint16_t, Span * Span> candidates{};
    for (int rowOffset = -Reach; rowOffset <= Reach; ++rowOffset) {
        for (int colOffset = -Reach; colOffset <= Reach; ++colOffset) {
            unsigned steps = 0;
            for (std::size_t bit = 0; bit < StepCount; ++bit) {
                // From where the monster stood, the hero lay one step further off.
                if (towards(RowSteps[bit], rowOffset + RowSteps[bit]) &&
                    towards(ColSteps[bit], colOffset + ColSteps[bit]))
                    steps |= 1u << bit;
            }
            candidates[static_cast<std::size_t>((rowOffset + Reach) * Span + colOffset + Reach)] =
                static_cast<std::uint16_t>(steps);
        }
    }
    return candidates;
}();

inline unsigned CandidatesOf(int rowOffset, int colOffset) {
    return CandidateSteps[static_cast<std::size_t>((std::clamp(rowOffset, -Reach, Reach) + Reach) * Span +
                                                   std::clamp(colOffset, -Reach, Reach) + Reach)];
}

}  // namespace vg::monster_origins

namespace vg {

// Which of the candidate steps did bring the monster to its cell depends only on that cell and on where the hero
// stands from it, clamped: each answer is read from the replies when it is first asked, and kept for the board.
// Only the replies a search has worked out are read: a reply no position asked for brought no monster anywhere.
class MonsterOrigins {
public:
    // Forgets the last board's answers.
    void Reset(Dimensions dims) {
        dims_ = dims;
        const std::size_t used = static_cast<std::size_t>(dims.rowCount) << CoordinateBits;
        if (answers_.size() < used * OffsetCount) answers_.resize(used * OffsetCount);
        std::fill_n(answers_.begin(), used * OffsetCount, Unasked);
    }

    // The steps, as bits by monster_origins::Steps, whose reply from the cell they start at, to a hero on
    // `heroField`, ends on `monsterField`.
    unsigned Of(std::uint32_t monsterField, std::uint32_t heroField, const MonsterReplies& replies) {
        const Cell monster = UnpackCell(monsterField);
        const Cell hero = UnpackCell(heroField);
        const int rowOffset = std::clamp(hero.row - monster.row, -monster_origins::Reach, monster_origins::Reach);
        const int colOffset = std::clamp(hero.col - monster.col, -monster_origins::Reach, monster_origins::Reach);
        std::uint16_t& answer =
            answers_[static_cast<std::size_t>(monsterField) * OffsetCount +
                     static_cast<std::size_t>((rowOffset + monster_origins::Reach) * monster_origins::Span + colOffset +
                                              monster_origins::Reach)];
        if (answer == Unasked) answer = Ask(monster, hero, replies);
        return answer;
    }

private:
    static constexpr std::size_t OffsetCount = monster_origins::Span * monster_origins::Span;
    static constexpr std::uint16_t Unasked = UINT16_MAX;  // more bits than there are steps

    std::uint16_t Ask(Cell monster, Cell hero, const MonsterReplies& replies) const {
        unsigned answer = 0;
        for (unsigned steps = monster_origins::CandidatesOf(hero.row - monster.row, hero.col - monster.col); steps != 0;
             steps &= steps - 1) {
            const auto bit = static_cast<std::size_t>(std::countr_zero(steps));
            const Cell from{monster.row - monster_origins::RowSteps[bit], monster.col - monster_origins::ColSteps[bit]};
            if (!IsOnGrid(dims_, from)) continue;
            const auto reply = static_cast<std::uint32_t>(
                replies.Known(PackCell(from), MonsterReplies::OffsetIndex(hero.row - from.row, hero.col - from.col)));
            if (reply == monster_origins::Steps[bit]) answer |= 1u << bit;
        }
        return static_cast<std::uint16_t>(answer);
    }

    Dimensions dims_{0, 0};
    std::vector<std::uint16_t> answers_;  // by monster field and clamped offset
};

}  // namespace vg
