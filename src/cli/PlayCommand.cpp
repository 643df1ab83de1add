// vantor-cli play FILE MOVES: plays key presses from the starting position and reports the result.
#include <iostream>
#include <string>

#include "cli/CommandFile.h"
#include "cli/CommandHelp.h"
#include "cli/Commands.h"
#include "cli/ConsoleWindow.h"
#include "rules/Game.h"

namespace vg::cli {

namespace {

std::optional<Key> KeyForLetter(char letter) {
    switch (letter) {
    case 'U': return Key::Up;
    case 'D': return Key::Down;
    case 'L': return Key::Left;
    case 'R': return Key::Right;
    case 'P': return Key::Space;
    default: return std::nullopt;
    }
}

std::string ModeName(GameMode mode) {
    switch (mode) {
    case ModeDeadEnd: return "Dead-end";
    case ModeExit: return "Exit";
    case ModeEdit: return "Edit";
    default: return "Play";
    }
}

std::string Where(const Game& game, CellCode piece) {
    const auto cell = FindLast(game.PlayBoard(), game.Dims(), piece, ScanArea::WholeGrid);
    return cell ? std::to_string(cell->row) + " " + std::to_string(cell->col) : "none";
}

int Play(const std::string& fileName, const std::string& moves) {
    for (const char letter : moves) {
        if (!KeyForLetter(letter)) {
            std::cerr << "Unknown move '" << letter << "': moves are U, D, L, R and P\n";
            return ExitError;
        }
    }
    ConsoleWindow window(fileName);
    Game game(window);
    game.Start();
    if (!LoadCommandFile(game, fileName)) return ExitError;
    for (const char letter : moves) game.FormKeyDown(*KeyForLetter(letter));

    std::cout << "mode: " << ModeName(game.Mode()) << '\n'
              << "moves: " << game.History().CountMoves() << '\n'
              << "hero: " << Where(game, CellHero) << '\n'
              << "monster: " << Where(game, CellMonster) << '\n';
    return ExitOk;
}

}  // namespace

void AddPlayCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("play", "Play moves (U, D, L, R, P) from a labyrinth's starting position");
    auto fileName = std::make_shared<std::string>();
    auto moves = std::make_shared<std::string>();
    command->add_option("FILE", *fileName, "Labyrinth file (.lbr)")->required();
    command->add_option("MOVES", *moves, "Move letters, as key presses in play")->required();
    command->callback([&exitCode, fileName, moves] { exitCode = Play(*fileName, *moves); });
    AttachOutputHelp(*command, {{"mode: Play, Exit or Dead-end, after the moves",
                                 "moves: the number of moves made; a move into a wall or after the end is none",
                                 "hero: its row and column, or none once caught", "monster: its row and column"},
                                {{ExitOk, "the moves were played"},
                                 {ExitError, "a letter that is no move, or a file that cannot be read"}}});
}

}  // namespace vg::cli
