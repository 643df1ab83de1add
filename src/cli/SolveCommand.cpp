// vantor-cli solve FILE: the shortest escape from a labyrinth's starting position, with the search's figures;
// with --record, that escape written into the file as its solution.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CommandFile.h"
#include "CommandHelp.h"
#include "Commands.h"
#include "ConsoleMessages.h"
#include "files/FileIO.h"
#include "files/LabyrinthText.h"
#include "session/Game.h"
#include "solver/Solver.h"
#include "texts/EnglishText.h"

namespace vg::cli {

namespace {

// What solve prints, a line each.
const std::vector<std::string> SolveOutputLines = {
    "nodes: the search tree's nodes", "depth: the search tree's depth", "moves: the shortest escape's moves, or none",
    "path: its letters U, D, L, R and P; empty without an escape",
    "recorded: with --record, written or kept, and the moves (nothing without an escape)"};

// The command line's values, filled in by CLI11 during the parse and read by Solve afterwards. The
// record flag stays false unless --record is given.
struct SolveRequest {
    std::string fileName;
    bool record = false;
};

// As a live escape is recorded: a solution already in the file is replaced only by a shorter one,
// and the file is written as Save writes it.
int Record(const Game& game, const std::string& fileName, const MoveList& escape) {
    const int moves = escape.CountMoves();
    // The length alone decides here. When there is nothing to record, the file is not touched and
    // the command still succeeds, since the file already holds a solution at least as short.
    if (game.Record().CaseFor(moves) == RecordingCase::Nothing) {
        std::cout << "recorded: kept, the file's solution takes " << game.Record().SolutionLength() << " moves\n";
        return ExitOk;
    }
    // No moves have been played on this game, so the stored board is the labyrinth as loaded, and
    // the escape starts from that position.
    const std::string text = FormatLabyrinth(game.Play().StoredBoard(), game.Play().Dims(), &escape);
    // The reason is dereferenced only when the write has failed, so a failed write must carry one.
    if (const FileWrite write = ReplaceFile(fileName, text); !write.ok) {
        std::cerr << EnglishText(CannotCreateMessage(fileName, *write.why)) << '\n';
        return ExitError;
    }
    std::cout << "recorded: written, " << moves << " moves\n";
    return ExitOk;
}

// Prints the search's figures before any recording, so the "recorded" line comes last and the
// figures are on stdout even if the file then cannot be written.
int Solve(const SolveRequest& request) {
    const std::string& fileName = request.fileName;
    const ConsoleMessages messages(fileName);
    Game game;
    game.Start();
    if (!LoadCommandFile(game, messages, fileName)) return ExitError;
    // Checked before the search and before any output, so a refused labyrinth leaves stdout empty.
    if (const auto refusal = RefuseUnsolvable(game.Play().StoredBoard(), game.Play().Dims())) {
        std::cerr << fileName << ": " << EnglishText(*refusal) << '\n';
        return ExitError;
    }
    const SolverOutcome outcome = SolveBoard(game.Play().StoredBoard(), game.Play().Dims());
    // The nodes and depth are printed whether or not an escape was found. Without one, the moves
    // line says "none" rather than 0.
    std::cout << "nodes: " << outcome.searchNodeCount << '\n'
              << "depth: " << outcome.searchDepth << '\n'
              << "moves: " << (outcome.escaped ? std::to_string(outcome.path.CountMoves()) : "none") << '\n'
              << "path: " << outcome.path.Letters() << '\n';
    // Returns before Record can be reached, so a labyrinth without an escape is never rewritten,
    // even with --record.
    if (!outcome.escaped) {
        if (request.record) std::cout << "recorded: nothing, there is no escape\n";
        return ExitNegative;
    }
    // With --record the exit code is that of the recording: an escape that was found but could not
    // be written gives ExitError, not ExitOk.
    return request.record ? Record(game, fileName, outcome.path) : ExitOk;
}

}  // namespace

void AddSolveCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("solve", "Find the shortest escape from a labyrinth's starting position");
    // Shared with the callback because CLI11 writes into its fields through references during the
    // parse, when this function has already returned.
    auto request = std::make_shared<SolveRequest>();
    command->add_option("FILE", request->fileName, "Labyrinth file (.lbr)")->required();
    command->add_flag("--record", request->record,
                      "Write the shortest escape into FILE as its solution, unless FILE holds one at least as short");
    command->callback([&exitCode, request] { exitCode = Solve(*request); });
    AttachOutputHelp(*command, {SolveOutputLines,
                                {{ExitOk, "an escape exists (and with --record, was written or kept)"},
                                 {ExitNegative, "no escape; the file is left as it was"},
                                 {ExitError, "a file that cannot be read, searched or written"}}});
}

}  // namespace vg::cli
