// A level maker's check of a labyrinth as the game read it: pieces, exit, escape, recorded solution.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/PlayState.h"
#include "record/FileRecord.h"

namespace vg {

struct CheckReport {
    std::vector<std::string> findings;  // one a line, the verdict last
    bool playable = false;              // one hero, one monster, one exit and an escape
    bool solutionEscapes = true;        // also true when no solution is recorded

    bool Passed() const { return playable && solutionEscapes; }
};

// The game has just read `fileText` as Open reads it; the check replays the recorded solution from
// the starting position. The text shows what the reader passes over: letters beyond the stated count.
CheckReport CheckLabyrinth(const PlayState& play, const FileRecord& record, std::string_view fileText);

// The last line for a file the reader refused; its reason has been shown by then.
inline constexpr std::string_view UnreadableVerdict = "verdict: cannot be read";

}  // namespace vg
