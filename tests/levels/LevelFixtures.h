// What the level tests share: a labyrinth read and played out as the game does, and vantor-cli run as a process.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RecordingWindow.h"
#include "ScratchDir.h"
#include "rules/Game.h"
#include "solver/Solver.h"

extern char** environ;

namespace vg::test {

// A labyrinth file as the game holds it after Open, with what the tests ask of it.
class OpenedLabyrinth {
public:
    explicit OpenedLabyrinth(const std::string& fileName) {
        game_.Start();
        read_ = game_.LoadLabyrinth(fileName);
    }

    bool Read() const { return read_; }
    const Game& Held() const { return game_; }

    // nullopt when the solver refuses the board or finds no escape.
    std::optional<MoveList> ShortestEscape() const {
        if (RefuseUnsolvable(game_.StoredBoard(), game_.Dims())) return std::nullopt;
        SolverOutcome outcome = SolveBoard(game_.StoredBoard(), game_.Dims());
        if (!outcome.escaped) return std::nullopt;
        return std::move(outcome.path);
    }

    // Whether the recorded solution, played from the start, reaches the exit with its last move.
    bool RecordedSolutionEscapes() {
        game_.Restart();
        int played = 0;
        for (const MoveCode code : game_.Solution()) {
            if (game_.Mode() != ModePlay) return false;
            game_.HeroStep(code, ReplaySilent);
            ++played;
        }
        return game_.Mode() == ModeExit && played == game_.Solution().CountMoves();
    }

private:
    RecordingWindow window_;
    Game game_{window_};
    bool read_ = false;
};

struct CliRun {
    int exitCode = -1;  // -1 when the tool did not end normally
    std::string out;
    std::string errors;
};

// Starts vantor-cli with the arguments and the file actions, which it then releases; 0 when it cannot start.
inline pid_t SpawnCli(posix_spawn_file_actions_t& actions, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VG_CLI);
    std::vector<char*> argv;
    for (std::string& word : arguments) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, VG_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) return child;
    ADD_FAILURE() << "cannot start " << VG_CLI;
    return 0;
}

// Runs vantor-cli with the arguments; its standard output and error are caught in the scratch folder.
inline CliRun RunCli(const ScratchDir& scratch, std::vector<std::string> arguments) {
    const std::string outFile = scratch.File("stdout.txt");
    const std::string errorFile = scratch.File("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    CliRun run;
    const pid_t child = SpawnCli(actions, std::move(arguments));
    if (child == 0) return run;
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = ReadBytes(outFile);
    run.errors = ReadBytes(errorFile);
    return run;
}

}  // namespace vg::test
