// The game-wide mode that decides which input is accepted, and how a hero step is replayed.
#pragma once

#include <cstdint>

namespace vg {

enum GameMode : std::int32_t { ModePlay = 0, ModeEdit = 1, ModeDeadEnd = 2, ModeExit = 3 };

enum ReplayMode : std::int32_t { ReplayLive = 0, ReplayAnimated = 1, ReplaySilent = 2 };

}  // namespace vg
