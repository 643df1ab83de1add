// What plays a cue: the sound device through Qt Multimedia in the game, a recorder in the tests.
#pragma once

#include "sound/SoundCue.h"

namespace vg::ui {

class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    // Starts the cue and returns at once; a cue still sounding is cut short by the same one again.
    virtual void Play(SoundCue cue) = 0;
};

// Plays nothing: a window before its sound is set up, and a machine without an audio device.
class SilentCuePlayer final : public CuePlayer {
public:
    void Play(SoundCue) override {}
};

}  // namespace vg::ui
