// vantor-cli resave IN OUT: reads a labyrinth as Open does and writes it as Save does.
#include <string>

#include "CommandFile.h"
#include "CommandHelp.h"
#include "Commands.h"
#include "ConsoleMessages.h"
#include "session/Game.h"

namespace vg::cli {

namespace {

int Resave(const std::string& input, const std::string& output) {
    ConsoleMessages messages(input);
    Game game;
    game.Start();
    if (!LoadCommandFile(game, messages, input)) return ExitError;
    messages.SetSubject(output);
    // The save dialog, answered with the output file name.
    game.SaveLabyrinth(SaveChoice::AskName);
    return messages.Print(game.SaveAs(output)).Has<LabyrinthWritten>() ? ExitOk : ExitError;
}

}  // namespace

void AddResaveCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("resave", "Read a labyrinth file and write it again as the game would");
    TakeTwoArguments(*command, exitCode, {"IN", "Labyrinth file to read"}, {"OUT", "File to write"}, Resave);
    AttachOutputHelp(*command,
                     {{"none; the game's messages go to standard error"},
                      {{ExitOk, "OUT was written"}, {ExitError, "IN cannot be read or OUT cannot be written"}}});
}

}  // namespace vg::cli
