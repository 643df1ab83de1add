// vantor-cli check FILE: reads a labyrinth as Open does and reports what makes it unplayable or doubtful.
#include <iostream>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "cli/ConsoleWindow.h"
#include "files/BoundedRead.h"
#include "levels/LabyrinthCheck.h"
#include "rules/Game.h"

namespace vg::cli {

namespace {

int Unreadable() {
    std::cout << UnreadableVerdict << '\n';
    return ExitError;
}

int Check(const std::string& fileName) {
    ConsoleWindow window;
    Game game(window);
    game.Start();
    if (!game.LoadLabyrinth(fileName)) return Unreadable();
    // Read once more for the letters the reader passes over; the game keeps no copy of the text.
    const FileRead read = ReadLabyrinthBytes(fileName);
    if (!read.bytes) {
        window.ShowError(CannotOpenMessage(fileName, read.why));
        return Unreadable();
    }
    const CheckReport report = CheckLabyrinth(game, *read.bytes);
    for (const std::string& line : report.findings) std::cout << line << '\n';
    return report.Passed() ? ExitOk : ExitNegative;
}

}  // namespace

void AddCheckCommand(CLI::App& app, int& exitCode) {
    auto* command =
        app.add_subcommand("check",
                           "Check a labyrinth: pieces, exit, shortest escape and recorded solution (exit 0 playable, "
                           "1 not, 2 unreadable)");
    auto fileName = std::make_shared<std::string>();
    command->add_option("FILE", *fileName, "Labyrinth file (.lbr)")->required();
    command->callback([&exitCode, fileName] { exitCode = Check(*fileName); });
}

}  // namespace vg::cli
