// The one way into the game for every command of the window, whatever starts it: the command gate first (one
// command at a time, in order), then the unsaved-edits guard where the command replaces the labyrinth, then the
// journey's bookkeeping and the board's speech around the command and all that the window plays of it.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "commands/CommandGate.h"
#include "journey/Journey.h"
#include "session/Game.h"
#include "window/BoardSpeech.h"
#include "window/OutcomePlayer.h"

namespace vg::ui {

class CommandDoor {
public:
    using Command = std::function<Outcome()>;

    CommandDoor(CommandGate& gate, Game& game, Journey& journey, BoardSpeech& speech, OutcomePlayer& player)
        : gate_(gate), game_(game), journey_(journey), speech_(speech), player_(player) {}

    // Keys and clicks of play; an auto-repeated one is dropped while a command runs.
    void Live(const Command& input, bool autoRepeat = false);
    // Help that plays for the player: an escape it makes counts as helped.
    void Helped(const Command& help);
    // Any other command on the labyrinth in place; one that reads a file asks about unsaved edits itself.
    void Run(const Command& command);
    // A command that replaces the labyrinth, or opens the dialog that will: unsaved edits are settled first,
    // and after Cancel nothing changes.
    void Replace(const Command& command);
    // Opens the labyrinth file that `choose` names when its turn comes (the next one, a recent one, one from the
    // levels window); when it names none, it has said why and nothing is asked.
    void Open(const std::function<std::optional<QString>()>& choose);
    // The window closes (`close`) once unsaved edits are settled.
    void Close(const std::function<void()>& close);
    // The window's own work that leaves the game alone (a window shown), after the running command.
    void Window(const std::function<void()>& command) { gate_.Run(command); }
    // The whole board shown anew for the window's own reasons (a theme, a zoom, a screen): no command of the
    // player's, so a note over the board stays.
    void Redraw();

private:
    // The command, with the journey's bookkeeping and the board's speech around it: both read its whole outcome.
    void Through(Journey::Input input, const Command& command);
    // Unsaved edits settled; `then` follows within the same command when they let it.
    void Settled(const std::function<void()>& then);

    CommandGate& gate_;
    Game& game_;
    Journey& journey_;
    BoardSpeech& speech_;
    OutcomePlayer& player_;
};

}  // namespace vg::ui
