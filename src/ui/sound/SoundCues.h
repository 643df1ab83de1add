// Which cue an outcome asks for, and the switch that lets the player turn them all off.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "session/Outcome.h"
#include "sound/CuePlayer.h"

namespace vg::ui {

// The cue of a piece's step as it begins to slide.
SoundCue CueOfStep(const PieceStep& step);
// The cues of an outcome once its effects are played, before the question it asks: the turn's end (a wall, a
// catch, an escape). A star sounds when the journey awards one.
std::vector<SoundCue> CuesOfOutcome(const Outcome& outcome);

class SoundCues {
public:
    SoundCues() : player_(std::make_unique<SilentCuePlayer>()) {}

    void SetPlayer(std::unique_ptr<CuePlayer> player) { player_ = std::move(player); }
    void SetOn(bool on) { on_ = on; }
    bool On() const { return on_; }

    void Stepped(const PieceStep& step) { Play(CueOfStep(step)); }
    void Played(const Outcome& outcome);
    // A cue asked for by name, as an award the window gives (a star) asks for its own.
    void Play(SoundCue cue);

private:
    std::unique_ptr<CuePlayer> player_;
    bool on_ = true;
};

}  // namespace vg::ui
