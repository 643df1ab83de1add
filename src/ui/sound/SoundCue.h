// The game's short sounds, one for each event a player hears.
#pragma once

#include <array>
#include <string_view>

namespace vg::ui {

enum class SoundCue { Step, Bump, MonsterStep, Catch, Escape, Star };

inline constexpr std::array AllSoundCues{SoundCue::Step,  SoundCue::Bump,   SoundCue::MonsterStep,
                                         SoundCue::Catch, SoundCue::Escape, SoundCue::Star};

// The name of the cue's wave file, as the build makes it and the game's resources hold it.
constexpr std::string_view CueFileName(SoundCue cue) {
    switch (cue) {
    case SoundCue::Step: return "step.wav";
    case SoundCue::Bump: return "bump.wav";
    case SoundCue::MonsterStep: return "monster-step.wav";
    case SoundCue::Catch: return "catch.wav";
    case SoundCue::Escape: return "escape.wav";
    case SoundCue::Star: return "star.wav";
    }
    return "step.wav";
}

}  // namespace vg::ui
