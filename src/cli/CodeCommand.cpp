// vantor-cli code FILE: the labyrinth code of a file, as a link after "#lbr=" and the game's Paste take it.
#include <iostream>
#include <memory>
#include <string>

#include "CommandFile.h"
#include "CommandHelp.h"
#include "Commands.h"
#include "ConsoleMessages.h"
#include "files/LabyrinthCode.h"
#include "session/Game.h"

namespace vg::cli {

namespace {

// The file's own bytes, once the game has read them as a labyrinth: a code holds the file as it is.
int Code(const std::string& fileName) {
    const ConsoleMessages messages(fileName);
    Game game;
    game.Start();
    const auto text = LoadCommandFile(game, messages, fileName);
    if (!text) return ExitError;
    std::cout << EncodeLabyrinthCode(*text) << '\n';
    return ExitOk;
}

}  // namespace

void AddCodeCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "code", "Print a labyrinth file's code: its bytes in base64url without padding, as links carry it after #lbr=");
    auto fileName = std::make_shared<std::string>();
    command->add_option("FILE", *fileName, "Labyrinth file (.lbr)")->required();
    command->callback([&exitCode, fileName] { exitCode = Code(*fileName); });
    AttachOutputHelp(*command, {{"the code, on one line"},
                                {{ExitOk, "the code was printed"},
                                 {ExitError, "FILE cannot be read as a labyrinth (nothing on stdout)"}}});
}

}  // namespace vg::cli
