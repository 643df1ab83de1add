// The cues played through Qt Multimedia's QSoundEffect, which keeps each short sound decoded and ready.
#pragma once

// Qt 6.4's QSoundEffect header needs the whole audio device class before it.
#include <QAudioDevice>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <memory>

#include "sound/CuePlayer.h"

namespace vg::ui {

// Where the game's resources hold the cue's wave file.
QUrl CueSource(SoundCue cue);

class EffectCuePlayer final : public CuePlayer {
public:
    // The cues from the game's resources, on the default audio output.
    EffectCuePlayer();
    ~EffectCuePlayer() override;
    void Play(SoundCue cue) override;

private:
    std::array<std::unique_ptr<QSoundEffect>, AllSoundCues.size()> effects_;
};

// Whether a sound server's socket is there to play through (PULSE_SERVER's, or the user's own).
bool SoundServerReachable();
// A player for the sound device, or a silent one where there is no audio output: the game then plays on without
// a word about it.
std::unique_ptr<CuePlayer> DeviceCuePlayer();

}  // namespace vg::ui
