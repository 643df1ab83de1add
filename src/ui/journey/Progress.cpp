// Replays and shown solutions never come here: only the window's live play reports escapes.
#include "journey/Progress.h"

#include <QCoreApplication>
#include <algorithm>

#include "journey/FileNames.h"
#include "journey/ProgressKeeping.h"
#include "settings/SettingsSeams.h"

namespace vg::ui {

namespace {

QString Entry(const std::string& key, QLatin1String field) {
    return ProgressPrefix + QString::fromStdString(key) + u'/' + field;
}

const QString LastLabyrinthKey = QStringLiteral("journey/lastLabyrinth");

}  // namespace

Progress::Progress(SettingsStore& store) : store_(store) { store_.Keep(ProgressPrefix, ProgressKeeping()); }

// A record read is in use: it is dated, at most once a day, so that only records of labyrinths no longer played are
// ever forgotten. A labyrinth with no record gets none by being looked at.
void Progress::NoteUsed(const std::string& key) const {
    const QString used = Entry(key, UsedField);
    const QVariant today = QString::number(Today());
    if (store_.Value(used) != today) store_.SetValue(used, today);
}

LabyrinthProgress Progress::Of(const std::string& key) const {
    LabyrinthProgress progress;
    bool isNumber = false;
    const QVariant bestValue = store_.Value(Entry(key, BestField));
    const int best = bestValue.toInt(&isNumber);
    if (isNumber && best > 0) progress.bestEscape = best;
    const QVariant solved = store_.Value(Entry(key, SolvedField));
    const QVariant solvedWithHelp = store_.Value(Entry(key, SolvedWithHelpField));
    const QVariant hints = store_.Value(Entry(key, HintsField));
    progress.solved = solved.toBool();
    progress.solvedWithHelp = !progress.solved && solvedWithHelp.toBool();
    progress.hints = std::max(0, hints.toInt());
    if (bestValue.isValid() || solved.isValid() || solvedWithHelp.isValid() || hints.isValid()) NoteUsed(key);
    return progress;
}

void Progress::NoteEscape(const std::string& key, int moves, EscapeHelp help) {
    const LabyrinthProgress before = Of(key);
    if (!before.bestEscape || moves < *before.bestEscape) store_.SetValue(Entry(key, BestField), moves);
    if (help == EscapeHelp::None) {
        if (!before.solved) store_.SetValue(Entry(key, SolvedField), true);
    } else if (!before.solved && !before.solvedWithHelp) {
        store_.SetValue(Entry(key, SolvedWithHelpField), true);
    }
    NoteUsed(key);
}

void Progress::NoteHint(const std::string& key) {
    store_.SetValue(Entry(key, HintsField), Of(key).hints + 1);
    NoteUsed(key);
}

std::optional<LeftGame> Progress::Left(const std::string& key) const {
    const QString letters = store_.Value(Entry(key, LeftField)).toString();
    LeftGame game;
    for (const QChar letter : letters) {
        const auto code = letter.unicode() < 0x80 ? MoveFromLetter(letter.toLatin1()) : std::nullopt;
        if (!code) return std::nullopt;
        game.moves.AppendMove(*code);
    }
    if (game.moves.CountMoves() == 0) return std::nullopt;
    game.helped = store_.Value(Entry(key, LeftHelpedField)).toBool();
    NoteUsed(key);
    return game;
}

// Dated to the second, so that of two games' versions the later one is kept; a game ended leaves its date behind,
// so that an older game left there elsewhere does not come back.
void Progress::NoteLeft(const std::string& key, const LeftGame& game) {
    const QString letters = QString::fromStdString(game.moves.Letters());
    const QString leftKey = Entry(key, LeftField);
    const bool helpedChanged = store_.Value(Entry(key, LeftHelpedField)).toBool() != game.helped;
    if (letters.isEmpty()) {
        if (!store_.Value(leftKey).isValid()) return;
        store_.Remove(leftKey);
        store_.Remove(Entry(key, LeftHelpedField));
    } else {
        // Written at most once a move, and only when it changed.
        if (store_.Value(leftKey).toString() == letters && !helpedChanged) return;
        store_.SetValue(leftKey, letters);
        store_.SetValue(Entry(key, LeftHelpedField), game.helped);
    }
    store_.SetValue(Entry(key, LeftAtField), QString::number(SettingsClock()()));
    NoteUsed(key);
}

QString Progress::LastLabyrinth() const { return FileNameFromValue(store_.Value(LastLabyrinthKey)); }

void Progress::SetLastLabyrinth(const QString& path) { store_.SetValue(LastLabyrinthKey, FileNameValue(path)); }

QString SolvedMark(const LabyrinthProgress& progress) {
    if (progress.solved) return QCoreApplication::translate("vg::ui::Progress", "solved");
    return progress.solvedWithHelp ? QCoreApplication::translate("vg::ui::Progress", "solved with help") : QString();
}

}  // namespace vg::ui
