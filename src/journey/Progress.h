// The player's record per labyrinth, the game left in mid-play there, and the labyrinth last played: the rules, over
// any store.
#pragma once

#include <optional>
#include <string>

#include "journey/LabyrinthRecord.h"
#include "journey/ProgressStore.h"

namespace vg {

// Whether an escape needed help: a hint, the escape from here, or moves of a shown solution taken over.
enum class EscapeHelp { None, Hinted };

class Progress {
public:
    explicit Progress(ProgressStore& store) : store_(store) {}

    // `shortest`, when known, lets a record from before stars imply its star for the fewest moves.
    LabyrinthProgress Of(const std::string& key, std::optional<int> shortest = std::nullopt) const;
    // The stars the escape won that the labyrinth had not given before; the best escape keeps the fewer moves.
    Stars NoteEscape(const std::string& key, int moves, EscapeHelp help, std::optional<int> shortest = std::nullopt);
    void NoteHint(const std::string& key);
    // What a store holds that is not a list of move letters counts as no game left.
    std::optional<LeftGame> Left(const std::string& key) const;
    // A game with no moves is none to leave: a game ended leaves only its date.
    void NoteLeft(const std::string& key, const LeftGame& game);

    std::string LastLabyrinth() const { return store_.LastLabyrinth(); }
    void SetLastLabyrinth(const std::string& fileName) { store_.SetLastLabyrinth(fileName); }

    // Days since the epoch by the store's clock.
    std::int64_t Today() const;

private:
    // A record in use is dated, at most once a day, so that only records of labyrinths no longer played are ever
    // forgotten.
    void Keep(const std::string& key, LabyrinthRecord record) const;

    ProgressStore& store_;
};

}  // namespace vg
