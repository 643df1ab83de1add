// Every rule here is the same whoever keeps the records, so that two front ends on one store agree.
#include "journey/RecordKeeping.h"

#include <algorithm>

namespace vg {

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

// A count of zero or less is no real best and loses to a positive one: 0 and 12 give 12, not 0.
// When neither is positive, `a` is returned if it holds a value, else `b`.
std::optional<int> FewerMoves(std::optional<int> a, std::optional<int> b) {
    const bool aCounts = a && *a > 0;
    const bool bCounts = b && *b > 0;
    if (aCounts && bCounts) return std::min(*a, *b);
    if (aCounts || bCounts) return aCounts ? a : b;
    return a ? a : b;
}

std::optional<std::int64_t> Later(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    if (a && b) return std::max(*a, *b);
    return a ? a : b;
}

// Newest first; a game left before games were dated counts as the oldest.
void KeepLatest(const std::vector<RecordFacts>& records, const std::vector<std::size_t>& which,
                std::vector<std::size_t>& dropped) {
    // Sorts a copy of the indices, leaving the facts and the caller's list in their order.
    std::vector<std::size_t> latest = which;
    std::stable_sort(latest.begin(), latest.end(),
                     [&](std::size_t a, std::size_t b) { return records[a].leftAt > records[b].leftAt; });
    // With 52 entries, those at positions 50 and 51 are dropped; with 50 or fewer the loop does
    // not run.
    for (std::size_t index = KeptLeftGames; index < latest.size(); ++index) dropped.push_back(latest[index]);
}

}  // namespace

// Whole days only: second 86399 is still day 0, second 86400 is day 1.
std::int64_t DayOf(std::int64_t seconds) { return seconds / SecondsPerDay; }

LabyrinthRecord JoinRecords(const LabyrinthRecord& held, const LabyrinthRecord& file) {
    LabyrinthRecord joined;
    joined.best = FewerMoves(held.best, file.best);
    joined.solved = held.solved || file.solved;
    joined.solvedWithHelp = held.solvedWithHelp || file.solvedWithHelp;
    // The larger count, not the sum, so that joining a record with its own copy does not double
    // the hints.
    joined.hints = std::max(held.hints, file.hints);
    // A side from before stars counts with the stars its record implies.
    if (held.stars || file.stars) joined.stars = ProgressOf(held).stars.With(ProgressOf(file).stars);
    joined.used = Later(held.used, file.used);
    // A side without a date counts as -1 and loses to a dated one; equal dates go to `held`.
    // Moves, help and date are then taken from that one side, so they stay together.
    const LabyrinthRecord& later = held.leftAt.value_or(-1) >= file.leftAt.value_or(-1) ? held : file;
    joined.left = later.left;
    joined.leftHelped = later.leftHelped;
    joined.leftAt = later.leftAt;
    return joined;
}

TidyPlan PlanTidy(const std::vector<RecordFacts>& records, std::int64_t today, std::int64_t excess) {
    TidyPlan plan;
    std::vector<std::size_t> kept;
    for (std::size_t index = 0; index < records.size(); ++index) {
        // An undated record counts as used today, so its age is 0 and it cannot be forgotten for
        // age in this pass.
        const std::int64_t used = records[index].used < 0 ? today : records[index].used;
        if (records[index].used < 0) plan.dated.push_back(index);
        // A record used exactly 90 days ago stays; at 91 days it goes.
        if (today - used > ForgottenAfterDays) {
            plan.forgotten.push_back(index);
        } else {
            kept.push_back(index);
        }
    }
    std::vector<std::size_t> withGames;
    std::vector<std::size_t> withDates;
    for (const std::size_t index : kept) {
        // Left games and bare dates are capped separately, so dates of ended games cannot push out
        // games still to be taken up. A record with neither is in neither list.
        if (records[index].hasLeftGame) withGames.push_back(index);
        if (!records[index].hasLeftGame && records[index].leftAt >= 0) withDates.push_back(index);
    }
    KeepLatest(records, withGames, plan.leftGamesDropped);
    KeepLatest(records, withDates, plan.leftGamesDropped);
    if (excess <= 0) return plan;
    const auto usedOf = [&](std::size_t index) { return records[index].used < 0 ? today : records[index].used; };
    // Longest unused first. Among records used on the same day the smaller `leftAt` goes first, so
    // those with no date at all (-1) go before those with one.
    std::stable_sort(kept.begin(), kept.end(), [&](std::size_t a, std::size_t b) {
        return usedOf(a) != usedOf(b) ? usedOf(a) < usedOf(b) : records[a].leftAt < records[b].leftAt;
    });
    // With 100 bytes to go and records of 60 each, the first leaves 40 and the second -20, so two
    // are forgotten. An index listed here may also be in `dated` or `leftGamesDropped`.
    for (const std::size_t index : kept) {
        if (excess <= 0) break;
        plan.forgotten.push_back(index);
        excess -= static_cast<std::int64_t>(records[index].bytes);
    }
    return plan;
}

}  // namespace vg
