// vantor-cli resave IN OUT: reads a labyrinth as Open does and writes it as Save does.
#include <memory>
#include <string>

#include "CommandFile.h"
#include "CommandHelp.h"
#include "Commands.h"
#include "ConsoleWindow.h"
#include "session/Game.h"

namespace vg::cli {

namespace {

// Answers the save dialog with the output file name.
class ResaveWindow : public ConsoleWindow {
public:
    ResaveWindow(std::string source, std::string target)
        : ConsoleWindow(std::move(source)), target_(std::move(target)) {}
    std::optional<std::string> AskSaveFileName() override { return target_; }

private:
    std::string target_;
};

int Resave(const std::string& input, const std::string& output) {
    ResaveWindow window(input, output);
    Game game(window);
    game.Start();
    if (!LoadCommandFile(game, input)) return ExitError;
    window.SetSubject(output);
    return game.SaveLabyrinth(true) ? ExitOk : ExitError;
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
