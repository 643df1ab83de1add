// The player's record per labyrinth, known by its content key, and the labyrinth last played.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "settings/SettingsStore.h"

namespace vg::ui {

// Whether an escape needed help; hints will say so once the game gives them.
enum class EscapeHelp { None, Hinted };

struct LabyrinthProgress {
    std::optional<int> bestEscape;  // the fewest moves of a live escape
    bool solved = false;            // escaped without help at least once
    bool solvedWithHelp = false;    // escaped, but only ever with help
    int hints = 0;
};

class Progress {
public:
    explicit Progress(SettingsStore& store) : store_(store) {}

    LabyrinthProgress Of(const std::string& key) const;
    void NoteEscape(const std::string& key, int moves, EscapeHelp help);
    void NoteHint(const std::string& key);

    QString LastLabyrinth() const;
    void SetLastLabyrinth(const QString& path);

private:
    SettingsStore& store_;
};

// The levels window's mark: "solved", "solved with help" or nothing.
QString SolvedMark(const LabyrinthProgress& progress);

}  // namespace vg::ui
