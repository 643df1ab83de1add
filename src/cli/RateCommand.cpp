// vantor-cli rate FILE...: each labyrinth judged as a puzzle, its figures and its rating a line each.
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CommandFile.h"
#include "CommandHelp.h"
#include "Commands.h"
#include "ConsoleMessages.h"
#include "analysis/PuzzleAnalysis.h"
#include "session/Game.h"
#include "solver/Solver.h"
#include "texts/EnglishText.h"

namespace vg::cli {

namespace {

// The help text for the lines that Print writes, in the same order. Nothing ties the two together,
// so a line added, renamed or moved in one must be changed in the other as well.
const std::vector<std::string> RateOutputLines = {
    "file: the file's name as given",
    "escape: the moves of a shortest escape, or none",
    "escapes: the number of distinct shortest escapes, or at least N when there are more than can be counted",
    "positions: the (hero, monster) positions reachable from the start, with the hero inside and not caught",
    "no-escape: the share of those positions from which no escape exists, in percent with one decimal",
    "decisions: the positions along the first shortest escape where some move, not caught at once, loses",
    "lookahead: the most moves a player must think through after such a move to see that it loses",
    "walk: the hero's walk to the exit with the monster taken away, or none",
    "unreachable: the interior cells the hero can never stand on",
    "passes: the passes in the first shortest escape",
    "techniques: the techniques the first shortest escape uses, each with its count (freeze, wait, step-back, lure, "
    "race), or none",
    "plain-run: the most moves of the first shortest escape in a row made from no decision, or none",
    "effort: the presses (moves and moves taken back) of a player who tries the moves nearest the exit first and never "
    "returns to a position, until it escapes; or none",
    "rating: the difficulty from 1.0 to 10.0 and its band (Easy, Medium, Hard, Fiendish, Nightmare), or none"};

// Lists the techniques in the order of AllTechniques, not by count, and leaves out those with a
// count of zero. Two freezes and one lure give "freeze 2, lure 1"; if every count is zero the text
// stays empty and becomes "none".
std::string Techniques(const PuzzleFigures& figures) {
    std::string text;
    for (const Technique technique : AllTechniques) {
        const int count = figures.TechniqueCount(technique);
        if (count == 0) continue;
        text += (text.empty() ? "" : ", ") + std::string(TechniqueName(technique)) + " " + std::to_string(count);
    }
    return text.empty() ? "none" : text;
}

// Splits tenths of a percent into whole percent and one decimal without floating point: 57 gives
// "5.7%" and 1000 gives "100.0%". The value must not be negative, or the remainder would carry a
// minus sign of its own.
std::string Percent(int permille) { return std::to_string(permille / 10) + "." + std::to_string(permille % 10) + "%"; }

// A saturated count is a lower bound, so it is printed as "at least N" and never as an exact
// number.
std::string Count(std::uint64_t escapes, bool saturated) {
    return (saturated ? "at least " : "") + std::to_string(escapes);
}

// Works for every number type that std::to_string takes. A value of 0 prints as "0", so it stays
// distinct from an absent one.
template <typename T>
std::string OrNone(const std::optional<T>& value) {
    return value ? std::to_string(*value) : "none";
}

void Print(const std::string& fileName, const PuzzleAnalysis& analysis) {
    const PuzzleFigures& figures = analysis.figures;
    std::cout << "file: " << fileName << '\n'
              << "escape: " << OrNone(figures.escape) << '\n'
              << "escapes: " << Count(figures.escapes, figures.EscapesSaturated()) << '\n'
              << "positions: " << figures.positions << '\n'
              << "no-escape: " << Percent(figures.NoEscapePermille()) << '\n'
              << "decisions: " << figures.decisions.size() << '\n'
              << "lookahead: " << figures.lookahead << '\n'
              << "walk: " << OrNone(figures.walk) << '\n'
              << "unreachable: " << figures.unreachable << '\n'
              << "passes: " << figures.passes << '\n'
              << "techniques: " << Techniques(figures) << '\n'
              << "plain-run: " << OrNone(figures.plainRun) << '\n'
              << "effort: " << OrNone(figures.effort) << '\n'
              << "rating: " << (analysis.rating ? RatingText(*analysis.rating) : "none") << '\n';
}

// Loads, checks and analyses one file, and prints only when all of that has succeeded. A file that
// fails therefore adds nothing to stdout, and its reason goes to stderr. The workspace belongs to
// the caller.
int Rate(const std::string& fileName, AnalysisWorkspace& workspace) {
    const ConsoleMessages messages(fileName);
    Game game;
    game.Start();
    if (!LoadCommandFile(game, messages, fileName)) return ExitError;
    const Lattice& board = game.Play().StoredBoard();
    // Must come before the analysis, so that a board the solver refuses never reaches it.
    if (const auto refusal = RefuseUnsolvable(board, game.Play().Dims())) {
        std::cerr << fileName << ": " << EnglishText(*refusal) << '\n';
        return ExitError;
    }
    const PuzzleAnalysis analysis = workspace.Analyse(board, game.Play().Dims());
    Print(fileName, analysis);
    // A labyrinth without an escape is still analysed and printed in full; only the exit code sets
    // it apart.
    return analysis.figures.escape ? ExitOk : ExitNegative;
}

// Goes on after a file that fails, so one bad file does not hide the figures of the others. Taking
// the maximum relies on the codes rising from ExitOk through ExitNegative to ExitError: a file
// without an escape followed by an unreadable one gives ExitError.
int RateAll(const std::vector<std::string>& fileNames) {
    // One workspace serves all the files in turn, instead of a new one for each.
    AnalysisWorkspace workspace;
    int worst = ExitOk;
    for (const std::string& fileName : fileNames) worst = std::max(worst, Rate(fileName, workspace));
    return worst;
}

}  // namespace

void AddRateCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "rate", "Judge labyrinths as puzzles: the figures of every reachable position and a difficulty rating");
    // CLI11 keeps a reference to this vector and fills it while parsing, long after this function
    // has returned. The callback holds a copy of the shared pointer, which keeps the vector alive
    // until then.
    auto fileNames = std::make_shared<std::vector<std::string>>();
    command->add_option("FILE", *fileNames, "Labyrinth files (.lbr)")->required();
    // Runs during the parse. It captures exitCode by reference, so the caller's variable must
    // outlive the parse; main returns it afterwards.
    command->callback([&exitCode, fileNames] { exitCode = RateAll(*fileNames); });
    AttachOutputHelp(*command, {RateOutputLines,
                                {{ExitOk, "every file has an escape"},
                                 {ExitNegative, "some file has no escape"},
                                 {ExitError, "some file cannot be read, or is refused for its pieces"}}});
}

}  // namespace vg::cli
