// The turn decides the end of a move's sound, never a look at the board: a blocked move bumps even where the
// monster, not a wall, stood in the way.
#include "sound/SoundCues.h"

namespace vg::ui {

SoundCue CueOfStep(const PieceStep& step) { return step.piece == Piece::Hero ? SoundCue::Step : SoundCue::MonsterStep; }

std::vector<SoundCue> CuesOfOutcome(const Outcome& outcome) {
    std::vector<SoundCue> cues;
    if (outcome.turn) {
        switch (*outcome.turn) {
        case TurnOutcome::Blocked: cues.push_back(SoundCue::Bump); break;
        case TurnOutcome::Caught: cues.push_back(SoundCue::Catch); break;
        case TurnOutcome::Escaped: cues.push_back(SoundCue::Escape); break;
        case TurnOutcome::Moved: break;
        }
    }
    return cues;
}

void SoundCues::Played(const Outcome& outcome) {
    for (const SoundCue cue : CuesOfOutcome(outcome)) Play(cue);
}

void SoundCues::Play(SoundCue cue) {
    if (on_) player_->Play(cue);
}

}  // namespace vg::ui
