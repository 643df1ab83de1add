// Everything a player or the window can observe of a game, to show that a command changed nothing.
#pragma once

#include <array>
#include <string>

#include "RecordingWindow.h"
#include "rules/Game.h"

namespace vg::test {

// Holds by value what the game's accessors return and what the window last recorded, so that a
// snapshot taken before a command can be set against one taken after it. TakeSnapshot fills the
// struct from both sources, and Differences turns two snapshots into a list of part names that a
// failing test can print.
struct GameSnapshot {
    Dimensions dims;
    Lattice play{};
    Lattice stored{};
    GameMode mode = ModePlay;
    MoveList history;
    MoveList solution;
    bool hasSolution = false;
    int solutionLength = 0;
    bool labyrinthStored = false;
    FileSource fileSource = FileSourceNone;
    std::string fileName;
    EditTool tool = ToolNone;
    bool saveEnabled = false;
    bool showSolutionEnabled = false;
    // Compared as one part: a change in any of the four texts is reported as "panels", without
    // saying which.
    std::array<std::string, 4> panels;
};

inline GameSnapshot TakeSnapshot(const Game& game, const RecordingWindow& window) {
    // The values are matched to the members by position. Neighbours of one type, such as play and
    // stored or history and solution, would swap without a compile error, so keep this list in the
    // struct's order.
    return {game.Dims(),
            game.PlayBoard(),
            game.StoredBoard(),
            game.Mode(),
            game.History(),
            game.Solution(),
            game.HasSolution(),
            game.SolutionLength(),
            game.LabyrinthStored(),
            game.CurrentFileSource(),
            game.CurrentFileName(),
            game.Tool(),
            window.saveEnabled,
            window.showSolutionEnabled,
            {window.panels[0], window.panels[1], window.panels[2], window.panels[3]}};
}

// The names of the parts that differ, blank-separated; empty when the two are the same.
inline std::string Differences(const GameSnapshot& a, const GameSnapshot& b) {
    std::string names;
    // The blank goes in only before a second or later name: if just play and history differ, the
    // result is "play history".
    const auto note = [&names](bool same, const char* name) {
        if (!same) names.append(names.empty() ? "" : " ").append(name);
    };
    // A member added to the struct needs its own line here, or a change in it goes unreported.
    note(a.dims == b.dims, "dims");
    note(a.play == b.play, "play");
    note(a.stored == b.stored, "stored");
    note(a.mode == b.mode, "mode");
    note(a.history == b.history, "history");
    note(a.solution == b.solution, "solution");
    note(a.hasSolution == b.hasSolution, "hasSolution");
    note(a.solutionLength == b.solutionLength, "solutionLength");
    note(a.labyrinthStored == b.labyrinthStored, "labyrinthStored");
    note(a.fileSource == b.fileSource, "fileSource");
    note(a.fileName == b.fileName, "fileName");
    note(a.tool == b.tool, "tool");
    note(a.saveEnabled == b.saveEnabled, "saveEnabled");
    note(a.showSolutionEnabled == b.showSolutionEnabled, "showSolutionEnabled");
    note(a.panels == b.panels, "panels");
    return names;
}

}  // namespace vg::test
