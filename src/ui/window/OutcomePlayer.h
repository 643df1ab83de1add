// Plays what a command of the game did: its effects in order, each piece's step sliding on the board before the next
// effect, then the question it asks (answered through the dialogs, which gives the next outcome) or the next move
// of a replay, until the game waits on nothing. The command gate stays held meanwhile.
#pragma once

#include <functional>
#include <optional>

#include "board/BoardPresenter.h"
#include "commands/CommandGate.h"
#include "dialogs/Dialogs.h"
#include "session/Game.h"
#include "sound/SoundCues.h"

namespace vg::ui {

// The window's side of the effects that are not the board's cells: each shown at once.
class OutcomeScreen {
public:
    virtual ~OutcomeScreen() = default;
    virtual void ShowWholeBoard() = 0;
    virtual void ShowPanel(StatusPanel panel, const Message& text) = 0;
    virtual void EnableMenuItem(MenuItem item, bool enabled) = 0;
    virtual void ShowHint(Cell cell) = 0;
    virtual void ShowNotice(const Message& text) = 0;
    virtual void ShowMessage(MessageBox box, const Message& text) = 0;
    virtual void ShowVerdictChanged() = 0;
    virtual void LabyrinthBegun(const std::string& fileName) = 0;
    virtual void LabyrinthWritten(const std::string& fileName) = 0;
    virtual void ShowReplayProgress(int movesMade) = 0;
    // A replay's first move is about to be played.
    virtual void ReplayStarted() = 0;
    // A replay the player stopped: its moves are the player's now.
    virtual void ReplayStopped() = 0;
    // A replay played to its last move.
    virtual void ReplayFinished() = 0;
    // The hero's move ran into a wall: nothing on the board changed.
    virtual void MoveBlocked() = 0;
    // The editor's shortest escape over the board, or (empty) none any more.
    virtual void ShowEscape(const std::vector<Cell>& heroPath) = 0;
};

// The outcomes of one command being played, joined as they come. Outside OutcomePlayer, so that its defaults are
// known where the player's optional member needs them (clang).
struct PlayedChain {
    Outcome whole;
    Outcome current;
    std::size_t next = 0;
    bool replaying = false;
    bool stopped = false;
    bool paced = false;
    bool cued = false;  // the current outcome's cues are played
    std::function<void(const Outcome& whole)> done;
    std::function<void()> release;
};

class OutcomePlayer {
public:
    using Done = std::function<void(const Outcome& whole)>;

    OutcomePlayer(Game& game, BoardPresenter& board, Dialogs& dialogs, CommandGate& gate, OutcomeScreen& screen)
        : game_(game), board_(board), dialogs_(dialogs), gate_(gate), screen_(screen) {}

    // Within a command of the gate. `done` gets every outcome of the chain joined, once the last one is played.
    void Play(Outcome outcome, Done done);
    // The cues of the steps and turns played, each as it is shown.
    SoundCues& Sound() { return sound_; }

private:
    void Resume();
    // Plays on until something takes time; returns when it waits or the chain has ended.
    void Pump();
    // False when the effect goes on after this returns (a slide), and the chain waits for it.
    bool PlayEffect(const Effect& effect);
    Outcome Ask(const Question& question);
    // The replay's next move, a stop the player asked for, or (Instant) the pause before the next move.
    std::optional<Outcome> NextOfReplay();
    void WaitThenResume(FrameClock::Time deadline);
    void Finish();

    Game& game_;
    BoardPresenter& board_;
    Dialogs& dialogs_;
    CommandGate& gate_;
    OutcomeScreen& screen_;
    SoundCues sound_;
    std::optional<PlayedChain> chain_;
    bool pumping_ = false;
    bool waiting_ = false;
};

}  // namespace vg::ui
