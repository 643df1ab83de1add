// How two games' records of one labyrinth join, and how the records of many labyrinths stay few and small.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "journey/LabyrinthRecord.h"

namespace vg {

// Games left in mid-play are kept for this many labyrinths, those left last.
inline constexpr int KeptLeftGames = 50;
// A record no game has read or written for this long belongs to a labyrinth that is no longer there as it was.
inline constexpr int ForgottenAfterDays = 90;

// Days since the epoch of a time in seconds.
std::int64_t DayOf(std::int64_t seconds);

// The smaller best escape, the better solved marks and stars, the more hints, the later use, and the game left
// there later (or ended later) whole: its moves and whether help had been given.
LabyrinthRecord JoinRecords(const LabyrinthRecord& held, const LabyrinthRecord& file);

// What a store tells of each record before it writes, in its own order.
struct RecordFacts {
    std::int64_t used = -1;  // -1 for a record from before records were dated
    std::int64_t leftAt = -1;
    bool hasLeftGame = false;  // with its moves; a date alone is that of a game ended
    std::size_t bytes = 0;     // at most what the record takes in the store
};

// Indices into the facts: records to date today, records to forget, records whose game left there goes.
struct TidyPlan {
    std::vector<std::size_t> dated;
    std::vector<std::size_t> forgotten;
    std::vector<std::size_t> leftGamesDropped;
};

// A record from before records were dated counts from the first day it is seen; those unused for ForgottenAfterDays
// go; the games left, and the dates of games ended, stay for the KeptLeftGames latest labyrinths each; and while
// `excess` bytes are still to go, the records used longest ago go first.
TidyPlan PlanTidy(const std::vector<RecordFacts>& records, std::int64_t today, std::int64_t excess);

}  // namespace vg
