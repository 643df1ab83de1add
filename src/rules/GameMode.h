// The game-wide mode that decides which input is accepted, how a hero step is replayed, and the
// mode texts of the status bar.
#pragma once

#include <cstdint>
#include <string_view>

namespace vg {

enum GameMode : std::int32_t { ModePlay = 0, ModeEdit = 1, ModeDeadEnd = 2, ModeExit = 3 };

enum ReplayMode : std::int32_t { ReplayLive = 0, ReplayAnimated = 1, ReplaySilent = 2 };

// The mode as the status bar shows it after a full redraw; indexed by mode.
inline constexpr std::string_view ModeTexts[] = {"Play", "Edit", "Dead-end", "Exit"};
constexpr std::string_view ModeText(GameMode mode) { return ModeTexts[mode]; }

// What the status bar shows at the moment of a catch, before any full redraw.
inline constexpr std::string_view CaughtText = "Dead-End";

constexpr bool UndoAndRestartAllowed(GameMode mode) {
    return mode == ModePlay || mode == ModeDeadEnd || mode == ModeExit;
}

}  // namespace vg
