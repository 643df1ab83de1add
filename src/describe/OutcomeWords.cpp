// The outcome says what happened: the turn, the hero's step, the labyrinth begun, the moves recorded. Only what
// the player asked for (undo, restart, the blocked step's direction) comes from the request.
#include "describe/OutcomeWords.h"

#include <string>
#include <vector>

#include "describe/BoardWords.h"
#include "model/PieceScans.h"

namespace vg {

namespace {

// Turns what the player asked and the outcome a command returned into at most one message.
// RequestOfKey and RequestOfPress read the play state as it stands before the command, since
// undoing the only move would already leave no moves to count; OutcomeWords then takes the state
// after it. A labyrinth begun overrides everything else. Otherwise a turn, or failing that a
// change of the board, gives the first part, and hints follow it. One part is returned bare,
// several are wrapped as sentences.
Message Sentences(std::vector<Message> sentences) { return Message{MessageId::Sentences, {}, std::move(sentences)}; }

Message WithPlaces(MessageId what, const PlayState& after) {
    return Sentences({Say(what), PiecePlaces(DescribePosition(after.Board(), after.Dims()))});
}

// "01-first-steps" of ".../01-first-steps.lbr".
std::string LabyrinthName(const std::string& fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes, so "a.b.lbr" gives "a.b"; a name whose only dot comes first,
    // such as ".lbr", is kept rather than emptied.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

Message Begun(const LabyrinthBegun& begun, const PlayState& after) {
    const Message name = begun.fileName.empty() ? Say(MessageId::NewLabyrinth)
                                                : Say(MessageId::LabyrinthOpened, {LabyrinthName(begun.fileName)});
    return Sentences({name, DescribeBoard(after)});
}

// Rows are compared before columns, and right is what remains, so the step must really change
// cell: (5,1) to (4,1) is up, (5,1) to (5,2) is right.
MessageId StepWords(const PieceStep& step) {
    if (step.to.row < step.from.row) return MessageId::MovedUp;
    if (step.to.row > step.from.row) return MessageId::MovedDown;
    return step.to.col < step.from.col ? MessageId::MovedLeft : MessageId::MovedRight;
}

// The hero's last step of the outcome; none for a pass.
const PieceStep* HeroStep(const Outcome& outcome) {
    // Points into the outcome's own effects, so it is valid only as long as the outcome is.
    const PieceStep* last = nullptr;
    for (const Effect& effect : outcome.effects) {
        const auto* step = std::get_if<PieceStep>(&effect);
        if (step && step->piece == Piece::Hero) last = step;
    }
    return last;
}

// The escaping moves: those recorded as the solution, else a shown solution's count, else the player's history.
int EscapeMoves(const Outcome& outcome, const PlayState& after) {
    std::optional<int> moves;
    for (const Effect& effect : outcome.effects) {
        // A recorded solution returns at once wherever it stands among the effects, while progress
        // is overwritten by later progress: progress 3, progress 4 and recorded 7 give 7, and
        // without the recording 4.
        if (const auto* recorded = std::get_if<SolutionRecorded>(&effect)) return recorded->moves;
        if (const auto* progress = std::get_if<ReplayProgress>(&effect)) moves = progress->movesMade;
    }
    return moves.value_or(after.History().CountMoves());
}

Message BlockedWords(const Request& request, const PlayState& after) {
    const auto hero = FindLast(after.Board(), after.Dims(), CellHero, ScanArea::Interior);
    // A left press carries no direction, so it ends here with the plain words. A pass must end
    // here too, because the move's value is the index into the surroundings below.
    if (!request.move || *request.move == MovePass || !hero) return Say(MessageId::Blocked);
    switch (SurroundingsOf(after.Board(), *hero)[static_cast<std::size_t>(*request.move)]) {
    case Beyond::Wall: return Say(MessageId::BlockedByWall);
    case Beyond::Monster: return Say(MessageId::BlockedByMonster);
    default: return Say(MessageId::Blocked);
    }
}

Message TurnWords(TurnOutcome turn, const Request& request, const Outcome& outcome, const PlayState& after) {
    switch (turn) {
    case TurnOutcome::Blocked: return BlockedWords(request, after);
    case TurnOutcome::Caught: return WithPlaces(MessageId::CaughtByMonster, after);
    case TurnOutcome::Escaped: return Say(MessageId::EscapedIn, {std::int64_t{EscapeMoves(outcome, after)}});
    // Leaves the switch for the code below, where the effects tell which way the hero went, or
    // that it stayed.
    case TurnOutcome::Moved: break;
    }
    const PieceStep* step = HeroStep(outcome);
    return WithPlaces(step ? StepWords(*step) : MessageId::StayedWhereYouAre, after);
}

// What the board shows besides a turn: the whole board anew, or its cells changed (an edit).
std::optional<Message> BoardWords(const Request& request, const Outcome& outcome, const PlayState& after) {
    // The request alone proves nothing: an undo or restart that produced no effects is not
    // announced.
    if (outcome.effects.empty()) return std::nullopt;
    // Tested before the shown board, so that an undo or restart that redraws everything still gets
    // its own short words and not the full description.
    if (request.asked == Asked::UndoMove) return WithPlaces(MessageId::MoveTakenBack, after);
    if (request.asked == Asked::Restart) return WithPlaces(MessageId::StartedAgain, after);
    if (outcome.Has<BoardShown>() || outcome.Has<CellShown>()) return DescribeBoard(after);
    return std::nullopt;
}

}  // namespace

Request RequestOfKey(Key key, const PlayState& play) {
    if (play.Mode() == ModePlay) {
        // In play mode a key that is no move falls through to the undo and restart keys below.
        if (const auto move = MoveOfKey(key)) return {Asked::Step, move};
    }
    // An empty Request has Asked::Other, so effects are still put into words, unlike
    // Asked::Nothing, which silences them.
    if (!UndoAndRestartAllowed(play.Mode())) return {};
    // With no move made there is nothing to take back, and the board stays as it is.
    if (key == Key::Backspace)
        return {play.History().CountMoves() > 0 ? Asked::UndoMove : Asked::Nothing, std::nullopt};
    if (key == Key::Enter) return {Asked::Restart, std::nullopt};
    return {};
}

Request RequestOfPress(MouseButton button, const PlayState& play) {
    // Takes the path of Backspace, so the mode check and the count of moves hold for the right
    // button as well.
    if (button == MouseButton::Right) return RequestOfKey(Key::Backspace, play);
    if (button == MouseButton::Left && play.Mode() == ModePlay) return {Asked::Step, std::nullopt};
    return {};
}

std::optional<Message> OutcomeWords(const Request& request, const Outcome& outcome, const PlayState& after) {
    if (request.asked == Asked::Nothing) return std::nullopt;
    for (const Effect& effect : outcome.effects) {
        // Returns at the first labyrinth begun, leaving out any turn or hint in the same outcome,
        // as the whole board is described anyway.
        if (const auto* begun = std::get_if<LabyrinthBegun>(&effect)) return Begun(*begun, after);
    }
    std::vector<Message> said;
    if (outcome.turn) {
        // With a turn present BoardWords is not asked, so a board shown in the same outcome is not
        // described a second time.
        said.push_back(TurnWords(*outcome.turn, request, outcome, after));
    } else if (auto board = BoardWords(request, outcome, after)) {
        said.push_back(std::move(*board));
    }
    for (const Effect& effect : outcome.effects) {
        if (const auto* hint = std::get_if<HintShown>(&effect)) said.push_back(HintWords(after, hint->cell));
    }
    if (said.empty()) return std::nullopt;
    if (said.size() == 1) return said.front();
    return Sentences(std::move(said));
}

}  // namespace vg
