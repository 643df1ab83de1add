// vantor-cli check FILE: reads a labyrinth as Open does and reports what makes it unplayable or doubtful.
#include <iostream>
#include <memory>
#include <string>

#include "Commands.h"
#include "ConsoleWindow.h"
#include "files/FileIO.h"
#include "levels/LabyrinthCheck.h"
#include "session/Game.h"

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
    const auto text = ReadWholeFile(fileName);
    if (!text) {
        window.ShowError("Cannot open file " + fileName);
        return Unreadable();
    }
    const CheckReport report = CheckLabyrinth(game.Play(), game.Record(), *text);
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
