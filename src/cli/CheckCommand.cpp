// vantor-cli check FILE|FOLDER...: reads each labyrinth as Open does and reports what makes it unplayable or
// doubtful; a folder's labyrinths are checked in name order, and its chapters.txt against them.
#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "CommandFile.h"
#include "CommandHelp.h"
#include "Commands.h"
#include "ConsoleMessages.h"
#include "files/BoundedRead.h"
#include "files/Chapters.h"
#include "levels/ChapterCheck.h"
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

// A folder named as a labyrinth file is refused as Open refuses it; any other folder is a pack of levels.
bool IsPackFolder(const std::string& name) {
    std::error_code error;
    return std::filesystem::is_directory(name, error) && std::filesystem::path(name).extension() != ".lbr";
}

// The folder's *.lbr files in name order; hidden ones, as a save's temporaries, stay out.
std::vector<std::string> LevelFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.') || entry->path().extension() != ".lbr") continue;
        files.push_back((fs::path(folder) / name).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Problems as findings, the verdict last with the file's name, as for a labyrinth.
int CheckChapters(const std::string& folder, const std::vector<std::string>& levels) {
    const std::string fileName = (std::filesystem::path(folder) / ChaptersFileName).string();
    const FileRead read = ReadLabyrinthBytes(fileName);
    if (!read.bytes) {
        std::cerr << EnglishText(CannotOpenMessage(fileName, read.why)) << '\n';
        std::cout << fileName << ": " << UnreadableVerdict << '\n';
        return ExitError;
    }
    auto parsed = ParseChapters(*read.bytes);
    std::vector<Message> problems;
    if (auto* refusal = std::get_if<Message>(&parsed)) {
        problems.push_back(std::move(*refusal));
    } else {
        problems = CheckChapterLevels(std::get<std::vector<Chapter>>(parsed), levels);
    }
    for (const Message& problem : problems) std::cout << "[problem] " << EnglishText(problem) << '\n';
    if (!problems.empty()) {
        std::cout << fileName << ": verdict: the chapters do not hold the levels, each in one chapter, in order\n";
        return ExitNegative;
    }
    const auto& chapters = std::get<std::vector<Chapter>>(parsed);
    std::cout << "[ok] chapters: " << chapters.size() << " hold the " << levels.size() << " levels\n"
              << fileName << ": verdict: every level in one chapter, in order\n";
    return ExitOk;
}

int CheckAll(const std::vector<std::string>& names) {
    std::array<int, 3> counts{};
    std::size_t checked = 0;
    int worst = ExitOk;
    const auto checkFile = [&](const std::string& fileName) {
        const int code = Check(fileName);
        ++counts[static_cast<std::size_t>(code)];
        ++checked;
        worst = std::max(worst, code);
    };
    for (const std::string& name : names) {
        if (!IsPackFolder(name)) {
            checkFile(name);
            continue;
        }
        const std::vector<std::string> levels = LevelFiles(name);
        for (const std::string& level : levels) checkFile(level);
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::path(name) / ChaptersFileName, error)) {
            worst = std::max(worst, CheckChapters(name, levels));
        }
    }
    if (checked > 1) std::cout << Summary(counts, checked) << '\n';
    return worst;
}

}  // namespace

void AddCheckCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "check",
        "Check labyrinths: pieces, exit, shortest escape and recorded solution, one verdict each; a folder's "
        "labyrinths in name order, and its chapters.txt: every level in one chapter, in order");
    auto fileNames = std::make_shared<std::vector<std::string>>();
    command->add_option("FILE", *fileNames, "Labyrinth files (.lbr) or folders of them")->required();
    command->callback([&exitCode, fileNames] { exitCode = CheckAll(*fileNames); });
    AttachOutputHelp(*command,
                     {{"[ok] TEXT, [doubt] TEXT or [problem] TEXT: one finding, for each file",
                       "FILE: verdict: TEXT, after the file's findings (\"cannot be read\" when the reader refused it)",
                       "FOLDER/chapters.txt: verdict: TEXT, after the chapters' findings, when a folder has one",
                       "N files: P passed, F failed, U unreadable, after the last file when there are several"},
                      {{ExitOk,
                        "every file is playable and its recorded solution, if any, escapes; the chapters "
                        "hold every level"},
                       {ExitNegative,
                        "some file is not playable or its recorded solution does not escape, or the "
                        "chapters do not hold every level, each in one chapter, in order"},
                       {ExitError, "some file cannot be read"}}});
}

}  // namespace vg::cli
