// Replays and shown solutions never come here: only live play reports escapes.
#include "journey/Progress.h"

#include "journey/RecordKeeping.h"

namespace vg {

namespace {

// A record of the player's own, not only of a game left there: looking at it keeps it in use.
bool HoldsProgress(const LabyrinthRecord& record) {
    return record.best || record.solved || record.solvedWithHelp || record.hints > 0 || record.stars;
}

}  // namespace

std::int64_t Progress::Today() const { return DayOf(store_.Now()); }

void Progress::Keep(const std::string& key, LabyrinthRecord record) const {
    record.used = Today();
    store_.Write(key, record);
}

LabyrinthProgress Progress::Of(const std::string& key, std::optional<int> shortest) const {
    const LabyrinthRecord record = store_.Read(key);
    if (HoldsProgress(record) && record.used != Today()) Keep(key, record);
    return ProgressOf(record, shortest);
}

Stars Progress::NoteEscape(const std::string& key, int moves, EscapeHelp help, std::optional<int> shortest) {
    LabyrinthRecord record = store_.Read(key);
    const Stars before = ProgressOf(record, shortest).stars;
    if (!record.best || *record.best <= 0 || moves < *record.best) record.best = moves;
    if (help == EscapeHelp::None) {
        record.solved = true;
    } else if (!record.solved) {
        record.solvedWithHelp = true;
    }
    const Stars after = before.With(StarsOfEscape(moves, shortest, help != EscapeHelp::None));
    record.stars = after;
    Keep(key, record);
    return after.Beyond(before);
}

void Progress::NoteHint(const std::string& key) {
    LabyrinthRecord record = store_.Read(key);
    ++record.hints;
    Keep(key, record);
}

std::optional<LeftGame> Progress::Left(const std::string& key) const {
    const LabyrinthRecord record = store_.Read(key);
    LeftGame game;
    for (const char letter : record.left) {
        const auto code = MoveFromLetter(letter);
        if (!code) return std::nullopt;
        game.moves.AppendMove(*code);
    }
    if (game.moves.CountMoves() == 0) return std::nullopt;
    game.helped = record.leftHelped;
    if (record.used != Today()) Keep(key, record);
    return game;
}

// Dated to the second, so that of two games' versions the later one is kept; a game ended leaves its date behind,
// so that an older game left there elsewhere does not come back.
void Progress::NoteLeft(const std::string& key, const LeftGame& game) {
    LabyrinthRecord record = store_.Read(key);
    const std::string letters = game.moves.Letters();
    if (letters.empty()) {
        if (record.left.empty()) return;
        record.left.clear();
        record.leftHelped = false;
    } else {
        // Written at most once a move, and only when it changed.
        if (record.left == letters && record.leftHelped == game.helped) return;
        record.left = letters;
        record.leftHelped = game.helped;
    }
    record.leftAt = store_.Now();
    Keep(key, record);
}

}  // namespace vg
