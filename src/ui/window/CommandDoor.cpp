// Each way through the door: the gate's queue, the guard, the bookkeeping around the command and its outcome.
#include "window/CommandDoor.h"

#include "journey/FileNames.h"

namespace vg::ui {

namespace {

BoardSpeech::Input SpeechInput(Journey::Input input) {
    return input == Journey::Input::Live ? BoardSpeech::Input::Live : BoardSpeech::Input::Command;
}

}  // namespace

// Both Before calls must precede command(), which changes the game as the argument of Play is
// evaluated. The After calls wait for the player's callback, which hands them the outcome.
void CommandDoor::Through(Journey::Input input, const Command& command) {
    journey_.Before(input);
    speech_.Before(SpeechInput(input));
    player_.Play(command(), [this, input](const Outcome& outcome) {
        journey_.After(input, outcome);
        speech_.After();
    });
}

// Holds a copy of `then`, so the callback does not lean on the caller's reference. Any settlement
// other than GoOn is still played, but `then` is dropped.
void CommandDoor::Settled(const std::function<void()>& then) {
    player_.Play(game_.SettleUnsavedEdits(), [then](const Outcome& outcome) {
        if (outcome.settled == Settlement::GoOn) then();
    });
}

void CommandDoor::Live(const Command& input, bool autoRepeat) {
    gate_.Run([this, input] { Through(Journey::Input::Live, input); }, autoRepeat);
}

void CommandDoor::Helped(const Command& help) {
    gate_.Run([this, help] {
        // Noted inside the gate's turn, so the help is not counted against a command still running
        // ahead of it.
        journey_.NoteHelpGiven();
        Through(Journey::Input::Live, help);
    });
}

void CommandDoor::Run(const Command& command) {
    gate_.Run([this, command] { Through(Journey::Input::Command, command); });
}

void CommandDoor::Replace(const Command& command) {
    // Settling and command share one turn of the gate, so no other queued command comes between
    // them.
    gate_.Run([this, command] { Settled([this, command] { Through(Journey::Input::Command, command); }); });
}

void CommandDoor::Open(const std::function<std::optional<QString>()>& choose) {
    gate_.Run([this, choose] {
        // When none is named, the note that says why is news for a screen reader.
        speech_.Before(BoardSpeech::Input::Command);
        const std::optional<QString> path = choose();
        // Leaves before Settled, so the journey hears nothing of a choice that named no file.
        if (!path) return speech_.After();
        const std::string fileName = FileNameBytes(*path);
        Settled([this, fileName] {
            Through(Journey::Input::Command, [this, fileName] { return game_.LoadLabyrinth(fileName); });
        });
    });
}

void CommandDoor::Redraw() {
    // Bypasses Through: neither journey nor speech takes part.
    gate_.Run([this] { player_.Play(game_.RedrawBoard(), [](const Outcome&) {}); });
}

void CommandDoor::Close(const std::function<void()>& close) {
    gate_.Run([this, close] { Settled(close); });
}

}  // namespace vg::ui
