// What the game keeps of one labyrinth, known by its content key: the player's record there and the game left there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "journey/Stars.h"
#include "model/MoveList.h"

namespace vg {

// A game left in mid-play: its moves, and whether help had been given in it.
struct LeftGame {
    MoveList moves;
    bool helped = false;

    friend bool operator==(const LeftGame&, const LeftGame&) = default;
};

// As a store holds it, field by field; a field a store lacks is the default.
struct LabyrinthRecord {
    std::optional<int> best;  // the fewest moves of a live escape
    bool solved = false;      // escaped without help at least once
    bool solvedWithHelp = false;
    int hints = 0;
    std::optional<Stars> stars;  // none in records written before stars were given
    std::string left;            // the moves of the game left there, one letter each; empty for none
    bool leftHelped = false;
    std::optional<std::int64_t> leftAt;  // when it was left, or taken up and ended, in seconds
    std::optional<std::int64_t> used;    // the day the record was last read or written

    friend bool operator==(const LabyrinthRecord&, const LabyrinthRecord&) = default;
};

// The record as the player sees it.
struct LabyrinthProgress {
    std::optional<int> bestEscape;
    bool solved = false;          // escaped without help at least once
    bool solvedWithHelp = false;  // escaped, but only ever with help
    int hints = 0;
    Stars stars;  // those a record from before stars implies, for a record that has none

    bool Escaped() const { return solved || solvedWithHelp; }
};

// A record without stars implies them: an escape, without help when solved, and in the fewest moves when its best
// is no more than `shortest`.
LabyrinthProgress ProgressOf(const LabyrinthRecord& record, std::optional<int> shortest = std::nullopt);

}  // namespace vg
