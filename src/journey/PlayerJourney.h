// What leads from one game to the next, read from each command's outcome: the escapes and catches of live play,
// the help given, the game left in mid-play, and the stars an escape wins.
#pragma once

#include <optional>
#include <string>

#include "journey/Progress.h"
#include "journey/Stars.h"
#include "session/Game.h"

namespace vg {

// An escape of live play, as the note after it tells it.
struct EscapeNote {
    int moves = 0;
    bool recorded = false;              // the moves became the labyrinth's recorded solution
    std::optional<int> recordedLength;  // the labyrinth's recorded solution, when it has one
    std::optional<int> shortest;        // the solver's shortest escape
    int best = 0;                       // the player's best escape there, this one included
    Stars won;                          // the stars this escape won that the labyrinth had not given before
    Stars held;                         // every star the labyrinth has given, this escape's included
};

// What a command meant for the journey. A sound or a word for a star won reads `escape->won`.
struct JourneyResult {
    bool caught = false;
    std::optional<EscapeNote> escape;
};

class PlayerJourney {
public:
    PlayerJourney(ProgressStore& store, const Game& game) : progress_(store), game_(game) {}

    // Around every command, from before it until all it did is played. Live keys and clicks: an escape or a catch
    // among them ends a game; replays and shown solutions never do.
    enum class Input { Live, Command };
    void Before();
    JourneyResult After(Input input, const Outcome& outcome);

    // Help given in the game (the escape from here, moves of a shown solution taken over): its escape counts as
    // helped.
    void NoteHelp() { helped_ = true; }
    // A hint shown: counted for the labyrinth, and the game's escape counts as helped.
    void NoteHint();
    // The game began a labyrinth: help starts afresh, and the game left there is still to be taken up.
    void LabyrinthBegun();
    // The game left in mid-play in the labyrinth just begun, if any.
    std::optional<LeftGame> LeftGameHere() const { return progress_.Left(CurrentKey()); }
    // That game taken up again: help given in it still counts.
    void Resumed(bool helped) { helped_ = helped; }

    Progress& PlayerProgress() { return progress_; }
    const Progress& PlayerProgress() const { return progress_; }
    std::string CurrentKey() const;

private:
    EscapeNote NoteEscape(const Outcome& outcome);
    // The game as it stands is what the labyrinth keeps for the next time it is opened.
    void NoteLeftGame();
    std::optional<int> ShortestEscape() const;

    Progress progress_;
    const Game& game_;
    GameMode modeBefore_ = ModePlay;
    int movesBefore_ = 0;
    bool helped_ = false;  // since the labyrinth was begun or its game started afresh
    bool begun_ = false;   // a labyrinth was begun during the command being watched
};

}  // namespace vg
