// The player's record per labyrinth, known by its content key, the game left in mid-play there, and the labyrinth
// last played.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "model/MoveList.h"
#include "settings/SettingsStore.h"

namespace vg::ui {

// Whether an escape needed help; hints will say so once the game gives them.
enum class EscapeHelp { None, Hinted };

// A game left in mid-play: its moves, and whether help had been given in it.
struct LeftGame {
    MoveList moves;
    bool helped = false;
};

struct LabyrinthProgress {
    std::optional<int> bestEscape;  // the fewest moves of a live escape
    bool solved = false;            // escaped without help at least once
    bool solvedWithHelp = false;    // escaped, but only ever with help
    int hints = 0;
};

class Progress {
public:
    // Joins the store's records with another game's at each write, and keeps them small (ProgressKeeping).
    explicit Progress(SettingsStore& store);

    LabyrinthProgress Of(const std::string& key) const;
    void NoteEscape(const std::string& key, int moves, EscapeHelp help);
    void NoteHint(const std::string& key);
    // What a store holds that is not a list of move letters counts as no game left.
    std::optional<LeftGame> Left(const std::string& key) const;
    // A game with no moves is none to leave.
    void NoteLeft(const std::string& key, const LeftGame& game);

    QString LastLabyrinth() const;
    void SetLastLabyrinth(const QString& path);

private:
    void NoteUsed(const std::string& key) const;

    SettingsStore& store_;
};

// The levels window's mark: "solved", "solved with help" or nothing.
QString SolvedMark(const LabyrinthProgress& progress);

}  // namespace vg::ui
