// vantor-cli solve FILE: the shortest escape from a labyrinth's starting position, with the search's figures.
#include <iostream>
#include <memory>
#include <string>

#include "Commands.h"
#include "ConsoleWindow.h"
#include "session/Game.h"
#include "solver/Solver.h"

namespace vg::cli {

namespace {

int Solve(const std::string& fileName) {
    ConsoleWindow window;
    Game game(window);
    game.Start();
    if (!game.LoadLabyrinth(fileName)) return ExitError;
    if (const auto refusal = RefuseUnsolvable(game.Play().StoredBoard(), game.Play().Dims())) {
        std::cerr << *refusal << '\n';
        return ExitError;
    }
    const SolverOutcome outcome = SolveBoard(game.Play().StoredBoard(), game.Play().Dims());
    std::cout << "nodes: " << outcome.searchNodeCount << '\n'
              << "depth: " << outcome.searchDepth << '\n'
              << "moves: " << (outcome.escaped ? std::to_string(outcome.path.CountMoves()) : "none") << '\n'
              << "path: " << outcome.path.Letters() << '\n';
    return outcome.escaped ? ExitOk : ExitNegative;
}

}  // namespace

void AddSolveCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("solve", "Find the shortest escape from a labyrinth's starting position");
    auto fileName = std::make_shared<std::string>();
    command->add_option("FILE", *fileName, "Labyrinth file (.lbr)")->required();
    command->callback([&exitCode, fileName] { exitCode = Solve(*fileName); });
}

}  // namespace vg::cli
