// The turn decides the end of a move's sound, never a look at the board: a blocked move bumps even where the
// monster, not a wall, stood in the way.
#include "sound/SoundCues.h"

namespace vg::ui {

SoundCue CueOfStep(const PieceStep& step) { return step.piece == Piece::Hero ? SoundCue::Step : SoundCue::MonsterStep; }

std::vector<SoundCue> CuesOfOutcome(const Outcome& outcome, const Outcome& earlier) {
    std::vector<SoundCue> cues;
    if (outcome.turn) {
        switch (*outcome.turn) {
        case TurnOutcome::Blocked: cues.push_back(SoundCue::Bump); break;
        case TurnOutcome::Caught: cues.push_back(SoundCue::Catch); break;
        case TurnOutcome::Escaped: cues.push_back(SoundCue::Escape); break;
        case TurnOutcome::Moved: break;
        }
    }
    const bool escaped = (outcome.turn ? outcome.turn : earlier.turn) == TurnOutcome::Escaped;
    if (escaped && outcome.Has<SolutionRecorded>()) cues.push_back(SoundCue::Star);
    return cues;
}

void SoundCues::Played(const Outcome& outcome, const Outcome& earlier) {
    for (const SoundCue cue : CuesOfOutcome(outcome, earlier)) Play(cue);
}

void SoundCues::Play(SoundCue cue) {
    if (on_) player_->Play(cue);
}

}  // namespace vg::ui
