// The game itself never hears of any of this: the journey reads the outcome of each command, and only live input
// ends a game.
#include "journey/PlayerJourney.h"

#include <variant>

#include "files/LabyrinthKey.h"
#include "solver/Solver.h"

namespace vg {

std::string PlayerJourney::CurrentKey() const { return LabyrinthKey(game_.Play().StoredBoard(), game_.Play().Dims()); }

void PlayerJourney::Before() {
    modeBefore_ = game_.Play().Mode();
    movesBefore_ = game_.Play().History().CountMoves();
    begun_ = false;
}

JourneyResult PlayerJourney::After(Input input, const Outcome& outcome) {
    JourneyResult result;
    if (input == Input::Live && modeBefore_ == ModePlay) {
        result.caught = outcome.turn == TurnOutcome::Caught;
        if (outcome.turn == TurnOutcome::Escaped) result.escape = NoteEscape(outcome);
    }
    // A game taken back to its start (a restart, the last undo) has had no help yet.
    if (movesBefore_ > 0 && game_.Play().History().CountMoves() == 0 && game_.Play().Mode() == ModePlay) {
        helped_ = false;
    }
    // A labyrinth just begun has no game of its own yet: the one left there is still to be taken up.
    if (!begun_) NoteLeftGame();
    return result;
}

void PlayerJourney::NoteHint() {
    helped_ = true;
    progress_.NoteHint(CurrentKey());
}

void PlayerJourney::LabyrinthBegun() {
    helped_ = false;
    begun_ = true;
}

std::optional<int> PlayerJourney::ShortestEscape() const {
    const Lattice& start = game_.Play().StoredBoard();
    if (RefuseUnsolvable(start, game_.Play().Dims())) return std::nullopt;
    const SolverOutcome solved = SolveBoard(start, game_.Play().Dims());
    if (!solved.escaped) return std::nullopt;
    return solved.path.CountMoves();
}

EscapeNote PlayerJourney::NoteEscape(const Outcome& outcome) {
    EscapeNote note;
    // The escaping moves are the history, unless the recording has taken them over as the solution.
    for (const Effect& effect : outcome.effects) {
        if (const auto* recorded = std::get_if<SolutionRecorded>(&effect)) {
            note.recorded = true;
            note.moves = recorded->moves;
        }
    }
    if (!note.recorded) note.moves = game_.Play().History().CountMoves();
    if (game_.Record().HasSolution()) note.recordedLength = game_.Record().SolutionLength();
    note.shortest = ShortestEscape();
    const std::string key = CurrentKey();
    note.won = progress_.NoteEscape(key, note.moves, helped_ ? EscapeHelp::Hinted : EscapeHelp::None, note.shortest);
    const LabyrinthProgress after = progress_.Of(key, note.shortest);
    note.best = after.bestEscape.value_or(note.moves);
    note.held = after.stars;
    return note;
}

// In play with moves made it is kept; started again or escaped, nothing is; a catch keeps the game as it was before
// the catching move, and editing keeps what the labyrinth had.
void PlayerJourney::NoteLeftGame() {
    const GameMode mode = game_.Play().Mode();
    const MoveList& moves = game_.Play().History();
    if (mode == ModeExit || (mode == ModePlay && moves.CountMoves() == 0)) {
        progress_.NoteLeft(CurrentKey(), LeftGame{});
    } else if (mode == ModePlay) {
        progress_.NoteLeft(CurrentKey(), LeftGame{moves, helped_});
    }
}

}  // namespace vg
