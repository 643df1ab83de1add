// Replays and shown solutions never come here: only the window's live play reports escapes.
#include "journey/Progress.h"

#include <QCoreApplication>
#include <algorithm>

#include "journey/FileNames.h"

namespace vg::ui {

namespace {

QString Entry(const std::string& key, const char* field) {
    return QStringLiteral("progress/%1/%2").arg(QString::fromStdString(key), QLatin1String(field));
}

const QString LastLabyrinthKey = QStringLiteral("journey/lastLabyrinth");

}  // namespace

LabyrinthProgress Progress::Of(const std::string& key) const {
    LabyrinthProgress progress;
    bool isNumber = false;
    const int best = store_.Value(Entry(key, "best")).toInt(&isNumber);
    if (isNumber && best > 0) progress.bestEscape = best;
    progress.solved = store_.Value(Entry(key, "solved")).toBool();
    progress.solvedWithHelp = !progress.solved && store_.Value(Entry(key, "solvedWithHelp")).toBool();
    progress.hints = std::max(0, store_.Value(Entry(key, "hints")).toInt());
    return progress;
}

void Progress::NoteEscape(const std::string& key, int moves, EscapeHelp help) {
    const LabyrinthProgress before = Of(key);
    if (!before.bestEscape || moves < *before.bestEscape) store_.SetValue(Entry(key, "best"), moves);
    if (help == EscapeHelp::None) {
        if (!before.solved) store_.SetValue(Entry(key, "solved"), true);
    } else if (!before.solved && !before.solvedWithHelp) {
        store_.SetValue(Entry(key, "solvedWithHelp"), true);
    }
}

void Progress::NoteHint(const std::string& key) { store_.SetValue(Entry(key, "hints"), Of(key).hints + 1); }

std::optional<LeftGame> Progress::Left(const std::string& key) const {
    const QString letters = store_.Value(Entry(key, "left")).toString();
    LeftGame game;
    for (const QChar letter : letters) {
        const auto code = letter.unicode() < 0x80 ? MoveFromLetter(letter.toLatin1()) : std::nullopt;
        if (!code) return std::nullopt;
        game.moves.AppendMove(*code);
    }
    if (game.moves.CountMoves() == 0) return std::nullopt;
    game.helped = store_.Value(Entry(key, "leftHelped")).toBool();
    return game;
}

void Progress::NoteLeft(const std::string& key, const LeftGame& game) {
    const QString letters = QString::fromStdString(game.moves.Letters());
    if (letters.isEmpty()) {
        store_.Remove(Entry(key, "left"));
        store_.Remove(Entry(key, "leftHelped"));
        return;
    }
    // Written at most once a move, and only when it changed.
    if (store_.Value(Entry(key, "left")).toString() != letters) store_.SetValue(Entry(key, "left"), letters);
    if (store_.Value(Entry(key, "leftHelped")).toBool() != game.helped) {
        store_.SetValue(Entry(key, "leftHelped"), game.helped);
    }
}

QString Progress::LastLabyrinth() const { return FileNameFromValue(store_.Value(LastLabyrinthKey)); }

void Progress::SetLastLabyrinth(const QString& path) { store_.SetValue(LastLabyrinthKey, FileNameValue(path)); }

QString SolvedMark(const LabyrinthProgress& progress) {
    if (progress.solved) return QCoreApplication::translate("vg::ui::Progress", "solved");
    return progress.solvedWithHelp ? QCoreApplication::translate("vg::ui::Progress", "solved with help") : QString();
}

}  // namespace vg::ui
