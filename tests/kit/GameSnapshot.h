// Everything a command may change of a game, and of its front end when one is given, for "nothing
// changed" checks.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "DrivenGame.h"
#include "RecordingFront.h"
#include "session/Game.h"

namespace vg::test {

// Copies the state of a game, and of its front end when one is given, into plain values, so that a
// test can compare the state before and after a command. TakeSnapshot fills it from the play
// state, the file record and the editor, with the move lists turned into letters. The equality
// operator compares the whole, Differences names the parts that differ, and PrintTo gives a short
// text. A new field also needs a line in TakeSnapshot and in Differences.
struct GameSnapshot {
    Dimensions dims;
    Lattice play{};
    Lattice stored{};
    GameMode mode = ModePlay;
    std::string history;   // as move letters
    std::string undone;    // as move letters, the next to redo last
    std::string solution;  // as move letters
    bool hasSolution = false;
    int solutionLength = 0;
    bool labyrinthStored = false;
    FileSource fileSource = FileSourceNone;
    std::string fileName;
    EditTool tool = ToolNone;
    // The front end's part; left as it is without one.
    bool saveEnabled = false;
    bool showSolutionEnabled = false;
    std::array<std::string, 4> panels;

    // Compares every field, the front end's included, so both snapshots should be taken with a
    // window or both without.
    friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

inline GameSnapshot TakeSnapshot(const Game& game, const RecordingFront* window = nullptr) {
    const PlayState& play = game.Play();
    const FileRecord& record = game.Record();
    // The values are matched to the fields by position. Neighbours often share a type, such as
    // history, undone and solution, so two swapped lines would still compile. The last three stand
    // for the front end's part.
    GameSnapshot snapshot{play.Dims(),
                          play.Board(),
                          play.StoredBoard(),
                          play.Mode(),
                          play.History().Letters(),
                          play.UndoneMoves().Letters(),
                          record.Solution().Letters(),
                          record.HasSolution(),
                          record.SolutionLength(),
                          record.LabyrinthStored(),
                          record.Source(),
                          record.FileName(),
                          game.Editing().Tool(),
                          false,
                          false,
                          {}};
    if (window) {
        snapshot.saveEnabled = window->saveEnabled;
        snapshot.showSolutionEnabled = window->showSolutionEnabled;
        // Copies the four texts, so later changes to the window leave the snapshot as it was.
        snapshot.panels = {window->panels[0], window->panels[1], window->panels[2], window->panels[3]};
    }
    return snapshot;
}
inline GameSnapshot TakeSnapshot(const Game& game, const RecordingFront& window) { return TakeSnapshot(game, &window); }
// Takes the game as non-const because Session() is not a const method.
inline GameSnapshot TakeSnapshot(DrivenGame& game, const RecordingFront* window = nullptr) {
    return TakeSnapshot(game.Session(), window);
}
inline GameSnapshot TakeSnapshot(DrivenGame& game, const RecordingFront& window) {
    return TakeSnapshot(game.Session(), &window);
}

// The names of the parts that differ, blank-separated; empty when the two are the same.
inline std::string Differences(const GameSnapshot& a, const GameSnapshot& b) {
    std::string names;
    const auto note = [&names](bool same, const char* name) {
        // The blank goes in front of each name but the first, so differing dims and tool give
        // "dims tool".
        if (!same) names.append(names.empty() ? "" : " ").append(name);
    };
    note(a.dims == b.dims, "dims");
    note(a.play == b.play, "play");
    note(a.stored == b.stored, "stored");
    note(a.mode == b.mode, "mode");
    note(a.history == b.history, "history");
    note(a.undone == b.undone, "undone");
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

// Leaves out both boards, the tool and the front end's part, so two unequal snapshots can print
// the same text; Differences still names what differs.
inline void PrintTo(const GameSnapshot& s, std::ostream* out) {
    *out << s.dims.rowCount << "x" << s.dims.colCount << " mode " << s.mode << " history '" << s.history << "' undone '"
         << s.undone << "' solution '" << s.solution << "' has " << s.hasSolution << " length " << s.solutionLength
         << " stored " << s.labyrinthStored << " source " << s.fileSource << " file '" << s.fileName << "'";
}

}  // namespace vg::test
