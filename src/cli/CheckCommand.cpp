// vantor-cli check FILE...: reads each labyrinth as Open does and reports what makes it unplayable or doubtful.
#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CommandFile.h"
#include "CommandHelp.h"
#include "Commands.h"
#include "ConsoleMessages.h"
#include "levels/LabyrinthCheck.h"
#include "session/Game.h"

namespace vg::cli {

namespace {

// The findings as they are, the verdict after them with the file's name, so that several files
// still read as one block each.
int Check(const std::string& fileName) {
    const ConsoleMessages messages(fileName);
    Game game;
    game.Start();
    const auto text = LoadCommandFile(game, messages, fileName);
    if (!text) {
        std::cout << fileName << ": " << UnreadableVerdict << '\n';
        return ExitError;
    }
    const CheckReport report = CheckLabyrinth(game.Play(), game.Record(), *text);
    for (std::size_t i = 0; i + 1 < report.findings.size(); ++i) std::cout << report.findings[i] << '\n';
    std::cout << fileName << ": " << report.findings.back() << '\n';
    return report.Passed() ? ExitOk : ExitNegative;
}

// "3 files: 2 passed, 1 failed, 0 unreadable", counted by each file's exit code.
std::string Summary(const std::array<int, 3>& counts, std::size_t files) {
    return std::to_string(files) + " files: " + std::to_string(counts[ExitOk]) + " passed, " +
           std::to_string(counts[ExitNegative]) + " failed, " + std::to_string(counts[ExitError]) + " unreadable";
}

int CheckAll(const std::vector<std::string>& fileNames) {
    std::array<int, 3> counts{};
    int worst = ExitOk;
    for (const std::string& fileName : fileNames) {
        const int code = Check(fileName);
        ++counts[static_cast<std::size_t>(code)];
        worst = std::max(worst, code);
    }
    if (fileNames.size() > 1) std::cout << Summary(counts, fileNames.size()) << '\n';
    return worst;
}

}  // namespace

void AddCheckCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "check", "Check labyrinths: pieces, exit, shortest escape and recorded solution, one verdict each");
    auto fileNames = std::make_shared<std::vector<std::string>>();
    command->add_option("FILE", *fileNames, "Labyrinth files (.lbr)")->required();
    command->callback([&exitCode, fileNames] { exitCode = CheckAll(*fileNames); });
    AttachOutputHelp(*command,
                     {{"[ok] TEXT, [doubt] TEXT or [problem] TEXT: one finding, for each file",
                       "FILE: verdict: TEXT, after the file's findings (\"cannot be read\" when the reader refused it)",
                       "N files: P passed, F failed, U unreadable, after the last file when there are several"},
                      {{ExitOk, "every file is playable and its recorded solution, if any, escapes"},
                       {ExitNegative, "some file is not playable or its recorded solution does not escape"},
                       {ExitError, "some file cannot be read"}}});
}

}  // namespace vg::cli
