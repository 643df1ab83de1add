// The four ways a labyrinth file is written, each run on a name the test chose: the game's Save and
// vantor-cli's resave, generate -o and solve --record.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRunner.h"
#include "DrivenGame.h"
#include "Lines.h"
#include "RecordingFront.h"
#include "ScratchDir.h"
#include "WorkedExample.h"
#include "session/Game.h"

namespace vg::test {

enum class Writer { GameSave, Resave, Generate, SolveRecord };

inline const std::vector<Writer> EveryWriter{Writer::GameSave, Writer::Resave, Writer::Generate, Writer::SolveRecord};
inline const std::vector<Writer> ToolWriters{Writer::Resave, Writer::Generate, Writer::SolveRecord};

inline std::string WriterName(Writer writer) {
    switch (writer) {
    case Writer::GameSave: return "GameSave";
    case Writer::Resave: return "Resave";
    case Writer::Generate: return "Generate";
    case Writer::SolveRecord: return "SolveRecord";
    }
    return {};
}

// The worked example without its solution: solve --record writes it again, and every writer's file differs.
inline std::string UnsolvedWorkedExample() {
    std::vector<std::string> lines = WorkedExampleLines();
    lines.resize(14);
    lines.push_back("nosol");
    return JoinLines(lines);
}

struct WriteRun {
    bool ok;
    std::string message;  // the error shown, without a line end; empty when none
};

// The game's Save through the dialog, after reading `source`.
inline WriteRun SaveInTheGame(const std::string& source, const std::string& target) {
    RecordingFront window;
    test::DrivenGame game(window);
    game.Start();
    EXPECT_TRUE(game.LoadLabyrinth(source).Has<LabyrinthBegun>());
    window.Take();
    window.saveNames.push_back(target);
    const bool saved = game.SaveLabyrinth(SaveChoice::AskName).Has<LabyrinthWritten>();
    std::string message;
    for (const std::string& call : window.Take()) {
        if (call.starts_with("Error ")) message = call.substr(6);
    }
    return {saved, message};
}

// Save and resave write the labyrinth in `source`, generate a random 10 by 10 one, and solve --record
// the target's own labyrinth with its shortest escape. The tool never ends by a signal.
inline WriteRun Write(const ScratchDir& scratch, Writer writer, const std::string& source, const std::string& target) {
    if (writer == Writer::GameSave) return SaveInTheGame(source, target);
    std::vector<std::string> arguments{"resave", source, target};
    if (writer == Writer::Generate)
        arguments = {"generate", "--rows", "10", "--cols", "10", "--jobs", "1", "-o", target};
    if (writer == Writer::SolveRecord) arguments = {"solve", "--record", target};
    const CliRun run = RunCli(scratch, arguments);
    EXPECT_EQ(run.signal, 0) << "ended by a signal";
    std::string message = run.errors;
    if (message.ends_with('\n')) message.pop_back();
    return {run.exitCode == 0, message};
}

}  // namespace vg::test
