// The effects played in order; a slide, a pause between a replay's moves and a modal question each resume the chain.
#include "window/OutcomePlayer.h"

#include <utility>

#include "board/AnimationSpeed.h"
#include "language/MessageText.h"

namespace vg::ui {

namespace {

// Instant shows a replay's moves without their slides, this far apart, so that they can still be followed.
constexpr std::chrono::milliseconds InstantReplayPace{60};

}  // namespace

// Starts a chain and holds the gate until Finish releases it. The chain's whole state lives in
// `chain_`, so that playing can stop for a slide or a pause and go on from a callback. Call it
// only when no chain is playing, as emplace would discard that one without calling its `done`.
void OutcomePlayer::Play(Outcome outcome, Done done) {
    chain_.emplace();
    chain_->current = std::move(outcome);
    chain_->done = std::move(done);
    chain_->release = gate_.Hold();
    Resume();
}

// `pumping_` tells the callbacks that Pump is already on the stack. One that fires at once then
// only clears `waiting_`, and the loop goes on by itself instead of being entered a second time.
void OutcomePlayer::Resume() {
    pumping_ = true;
    Pump();
    pumping_ = false;
}

// Each outcome goes through its effects, then its sound, then its question or the next move of its
// replay, which gives the outcome to play next; with neither, the chain ends. A return before
// Finish means that a callback will call Resume.
void OutcomePlayer::Pump() {
    while (chain_) {
        PlayedChain& chain = *chain_;
        if (chain.next < chain.current.effects.size()) {
            // `next` moves on before the effect is played, so after a slide the chain resumes with
            // the effect that follows it.
            if (!PlayEffect(chain.current.effects[chain.next++])) return;
            continue;
        }
        // A pause in a replay brings the loop here twice for the same outcome; `cued` keeps its
        // sound to one.
        if (!std::exchange(chain.cued, true)) sound_.Played(chain.current);
        std::optional<Outcome> next;
        if (chain.current.question) {
            next = Ask(*chain.current.question);
        } else if (chain.current.replay.CountMoves() > 0) {
            next = NextOfReplay();
            // An empty result means a pause was asked for. If the clock has already called back,
            // `waiting_` is false and the loop simply tries again; otherwise the callback resumes
            // it.
            if (waiting_) return;
            if (!next) continue;
        } else {
            return Finish();
        }
        // The outcome just played is added to the whole that `done` will receive, and the new one
        // takes its place with its effects and sound still to come.
        chain.whole.Append(std::exchange(chain.current, std::move(*next)));
        chain.next = 0;
        chain.cued = false;
    }
}

// Returns false only when a slide is still running and Pump has to leave.
bool OutcomePlayer::PlayEffect(const Effect& effect) {
    if (const auto* step = std::get_if<PieceStep>(&effect)) {
        sound_.Stepped(*step);
        // Set before the call, because Slide may run its callback before returning. Then
        // `waiting_` is false again below and Pump goes straight on; otherwise the callback itself
        // resumes the chain.
        waiting_ = true;
        board_.Slide(step->piece, step->from, step->to, [this] {
            waiting_ = false;
            if (!pumping_) Resume();
        });
        return !waiting_;
    }
    if (const auto* cell = std::get_if<CellShown>(&effect)) {
        board_.ShowCell(cell->cell, cell->content);
    } else if (const auto* slot = std::get_if<SlotShown>(&effect)) {
        board_.ShowSlot(slot->slot, slot->content);
    } else if (std::holds_alternative<BoardShown>(effect)) {
        screen_.ShowWholeBoard();
    } else if (const auto* panel = std::get_if<PanelShown>(&effect)) {
        screen_.ShowPanel(panel->panel, panel->text);
    } else if (const auto* item = std::get_if<MenuItemShown>(&effect)) {
        screen_.EnableMenuItem(item->item, item->enabled);
    } else if (const auto* hint = std::get_if<HintShown>(&effect)) {
        screen_.ShowHint(hint->cell);
    } else if (const auto* notice = std::get_if<NoticeShown>(&effect)) {
        screen_.ShowNotice(notice->text);
    } else if (const auto* message = std::get_if<MessageShown>(&effect)) {
        screen_.ShowMessage(message->box, message->text);
    } else if (std::holds_alternative<VerdictChanged>(effect)) {
        screen_.ShowVerdictChanged();
    } else if (const auto* begun = std::get_if<LabyrinthBegun>(&effect)) {
        screen_.LabyrinthBegun(begun->fileName);
    } else if (const auto* written = std::get_if<LabyrinthWritten>(&effect)) {
        screen_.LabyrinthWritten(written->fileName);
    } else if (const auto* progress = std::get_if<ReplayProgress>(&effect)) {
        screen_.ShowReplayProgress(progress->movesMade);
    } else if (const auto* escape = std::get_if<EscapeShown>(&effect)) {
        screen_.ShowEscape(escape->heroPath);
    }
    // The other effects need no waiting.
    return true;
}

// Each answer goes back to the game, and the outcome it returns becomes the next in the chain.
// Leaving a file dialog without a name counts as Cancel.
Outcome OutcomePlayer::Ask(const Question& question) {
    switch (question.id) {
    case QuestionId::SaveChanges:
        switch (dialogs_.AskSaveChanges()) {
        case SaveChangesAnswer::Save: return game_.Answer(Reply::Yes);
        case SaveChangesAnswer::Discard: return game_.Answer(Reply::No);
        case SaveChangesAnswer::Cancel: return game_.Answer(Reply::Cancel);
        }
        return game_.Answer(Reply::Cancel);
    case QuestionId::FileToOpen: {
        const auto name = dialogs_.AskOpenFileName();
        return name ? game_.LoadLabyrinth(*name) : game_.Answer(Reply::Cancel);
    }
    case QuestionId::FileToSaveAs: {
        const auto name = dialogs_.AskSaveFileName();
        return name ? game_.SaveAs(*name) : game_.Answer(Reply::Cancel);
    }
    case QuestionId::RecordLabyrinthAndSolution:
    case QuestionId::RecordSolution:
    case QuestionId::RecordBetterSolution:
    case QuestionId::PlayWithoutEscape: {
        const bool ok =
            dialogs_.AskOkCancel(MessageText(question.text).toStdString(), MessageText(question.caption).toStdString());
        // These questions have two buttons, so Reply::No is not sent for them.
        return game_.Answer(ok ? Reply::Yes : Reply::Cancel);
    }
    }
    return game_.Answer(Reply::Cancel);
}

// Gives the outcome of the next move, or of stopping; empty when a pause must pass first.
std::optional<Outcome> OutcomePlayer::NextOfReplay() {
    PlayedChain& chain = *chain_;
    // The first move follows at once; Escape stops the replay after the move being drawn.
    if (!std::exchange(chain.replaying, true)) {
        screen_.ReplayStarted();
    } else if (gate_.TakeStopRequest()) {
        // Remembered so that Finish does not also report the replay as finished.
        chain.stopped = true;
        screen_.ReplayStopped();
        return game_.StopReplay();
    }
    // When slides take no time, each move needs two passes. The first sets `paced` and waits 60
    // ms; the second finds it set, skips the wait, clears it and makes the move. A stop request is
    // looked for on the second pass too, so one made during the pause ends the replay before that
    // move.
    if (SlideTime(board_.Speed()) == std::chrono::milliseconds::zero() && !std::exchange(chain.paced, true)) {
        WaitThenResume(board_.Clock().Now() + InstantReplayPace);
        return std::nullopt;
    }
    chain.paced = false;
    return game_.ReplayNextMove();
}

// The same bargain as for a slide: `waiting_` is set first, and a callback that comes while Pump
// is running leaves the resuming to it.
void OutcomePlayer::WaitThenResume(FrameClock::Time deadline) {
    waiting_ = true;
    board_.Clock().At(deadline, [this] {
        waiting_ = false;
        if (!pumping_) Resume();
    });
}

// The chain is moved out and `chain_` emptied before anything is called, so that no callback finds
// the finished chain still there.
void OutcomePlayer::Finish() {
    PlayedChain chain = std::move(*chain_);
    chain_.reset();
    // The last outcome has no successor to push it into the whole, so it is added here, before
    // `turn` is read and `done` is called.
    chain.whole.Append(std::move(chain.current));
    if (chain.replaying && !chain.stopped) screen_.ReplayFinished();
    if (chain.whole.turn == TurnOutcome::Blocked) screen_.MoveBlocked();
    chain.done(chain.whole);
    // Released last, so the gate is still held while `done` runs.
    chain.release();
}

}  // namespace vg::ui
