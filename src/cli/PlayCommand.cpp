// vantor-cli play FILE MOVES: plays key presses from the starting position and reports the result.
#include <iostream>
#include <string>

#include "CommandFile.h"
#include "CommandHelp.h"
#include "Commands.h"
#include "ConsoleMessages.h"
#include "MoveKeys.h"
#include "model/PieceScans.h"
#include "session/Game.h"

namespace vg::cli {

namespace {

// Gives "row col" with one space between, such as "3 4". The scan covers the whole grid and not
// just the interior, because an escaped hero stands on the exit. A piece that is no longer on the
// board, such as a caught hero, gives "none".
std::string Where(const Game& game, CellCode piece) {
    const auto cell = FindLast(game.Play().Board(), game.Play().Dims(), piece, ScanArea::WholeGrid);
    return cell ? std::to_string(cell->row) + " " + std::to_string(cell->col) : "none";
}

int Play(const std::string& fileName, const std::string& moves) {
    const auto played = PlayMovesOnFile(fileName, moves);
    if (!played) return ExitError;
    const Game& game = played->game;
    // The count comes from the game's history and not from the length of MOVES: if the third press
    // of "UUU" runs into a wall, the line says 2.
    std::cout << "mode: " << ModeText(game.Play().Mode()) << '\n'
              << "moves: " << game.Play().History().CountMoves() << '\n'
              << "hero: " << Where(game, CellHero) << '\n'
              << "monster: " << Where(game, CellMonster) << '\n';
    // The code tells only that the moves were played. A caught hero also gives ExitOk, so a script
    // must read the mode line to learn the outcome.
    return ExitOk;
}

}  // namespace

void AddPlayCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("play", "Play moves (U, D, L, R, P) from a labyrinth's starting position");
    TakeTwoArguments(*command, exitCode, FileArgument, MovesArgument, Play);
    AttachOutputHelp(*command, {{"mode: Play, Exit or Dead-end, after the moves",
                                 "moves: the number of moves made; a move into a wall or after the end is none",
                                 "hero: its row and column, or none once caught", "monster: its row and column"},
                                {{ExitOk, "the moves were played"},
                                 {ExitError, "a letter that is no move, or a file that cannot be read"}}});
}

}  // namespace vg::cli
