// The game itself never hears of any of this: the window's input is watched from outside, by the mode before
// and after it, so replays and shown solutions never count as escapes.
#include "journey/Journey.h"

#include <QFile>
#include <QFileInfo>

#include "commands/CommandKeys.h"
#include "files/LabyrinthKey.h"
#include "journey/LevelFolder.h"
#include "settings/AppSettings.h"

namespace vg::ui {

namespace {

QString KeyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

QString Moves(int count) { return count == 1 ? QStringLiteral("1 move") : QStringLiteral("%1 moves").arg(count); }

}  // namespace

Journey::Journey(QWidget& window, QWidget& canvas, Game& game, GameWindow& messages)
    : game_(game),
      messages_(messages),
      store_(OpenAppSettings(), [this](const std::string& text) { messages_.ShowMessage(text); }),
      progress_(store_),
      recent_(store_),
      notice_(new BoardNotice(&canvas)),
      levels_(new LevelsWindow(&window, progress_)),
      howToPlay_(new HowToPlay(&window)) {
    connect(levels_, &LevelsWindow::OpenRequested, this, &Journey::Open);
}

void Journey::Watch(const std::function<void()>& action, Input input) {
    notice_->hide();
    const Before before{game_.Play().Mode(), game_.Play().History().CountMoves(), game_.Record().FileName()};
    action();
    NoteFileChange(before);
    if (input == Input::Live) NoteGameEnd(before);
    // A game taken back to its start (a restart, the last undo) has had no help yet.
    if (before.moves > 0 && game_.Play().History().CountMoves() == 0 && game_.Play().Mode() == ModePlay) {
        helped_ = false;
    }
}

void Journey::NoteHint() {
    helped_ = true;
    progress_.NoteHint(LabyrinthKey(game_.Play().StoredBoard(), game_.Play().Dims()));
}

void Journey::Tell(const QString& text) { notice_->Show(text); }

void Journey::NoteFileChange(const Before& before) {
    if (game_.Record().FileName() == before.fileName) return;
    helped_ = false;
    const QString path = QFileInfo(CurrentFile()).absoluteFilePath();
    recent_.Note(path);
    progress_.SetLastLabyrinth(path);
    emit FilesChanged();
}

void Journey::NoteGameEnd(const Before& before) {
    if (before.mode != ModePlay) return;
    if (game_.Play().Mode() == ModeDeadEnd) {
        notice_->Show(QStringLiteral("Caught! Backspace takes the move back, Enter starts again."));
    } else if (game_.Play().Mode() == ModeExit) {
        // The escaping moves end the history, unless the recording prompts have taken it over: then the
        // one live step onto the exit was the last.
        const int after = game_.Play().History().CountMoves();
        const int moves = after > before.moves ? after : before.moves + 1;
        const std::string key = LabyrinthKey(game_.Play().StoredBoard(), game_.Play().Dims());
        progress_.NoteEscape(key, moves, helped_ ? EscapeHelp::Hinted : EscapeHelp::None);
        notice_->Show(EscapeFeedback(moves, progress_.Of(key)));
    }
}

QString Journey::EscapeFeedback(int moves, const LabyrinthProgress& progress) const {
    const QString shortest = game_.Record().HasSolution() ? QString::number(game_.Record().SolutionLength())
                                                          : QStringLiteral("none recorded");
    QString text = QStringLiteral("Escaped in %1! Shortest known escape: %2. Your best: %3.")
                       .arg(Moves(moves), shortest, QString::number(progress.bestEscape.value_or(moves)));
    if (!HasCurrentFile()) return text;
    if (NeighbourLabyrinth(CurrentFile(), 1))
        return text + QStringLiteral("\nNext labyrinth: ") + KeyText(NextLabyrinthKey);
    return text + QStringLiteral("\nThe last labyrinth of the folder. Levels: ") + KeyText(LevelsWindowKey);
}

void Journey::Welcome() {
    notice_->Show(QStringLiteral("File > Open or Levels > Continue (%1) to play.").arg(KeyText(ContinueKey)));
}

void Journey::OpenLevelsWindow() {
    notice_->hide();
    const QString folder = levels_->Folder().isEmpty() ? DefaultLevelFolder() : levels_->Folder();
    levels_->ShowFolder(folder,
                        HasCurrentFile() ? QFileInfo(CurrentFile()).absoluteFilePath() : progress_.LastLabyrinth());
    levels_->open();
}

void Journey::Continue() {
    const QString folder = DefaultLevelFolder();
    const std::vector<LevelEntry> entries = ReadLevelFolder(folder);
    bool anyReadable = false;
    for (const LevelEntry& entry : entries) {
        if (!entry.Readable()) continue;
        anyReadable = true;
        const LabyrinthProgress progress = progress_.Of(entry.key);
        if (!progress.solved && !progress.solvedWithHelp) return Open(entry.path);
    }
    notice_->Show(anyReadable ? QStringLiteral("Every labyrinth of the pack is solved.")
                              : QStringLiteral("No labyrinths in %1.").arg(folder));
}

void Journey::Step(int step) {
    if (!HasCurrentFile()) return;
    if (const auto neighbour = NeighbourLabyrinth(CurrentFile(), step)) return Open(*neighbour);
    notice_->Show(step > 0 ? QStringLiteral("This is the last labyrinth of the folder.")
                           : QStringLiteral("This is the first labyrinth of the folder."));
}

void Journey::OpenRecent(const QString& path) {
    if (QFileInfo::exists(path)) return Open(path);
    notice_->hide();
    recent_.Remove(path);
    emit FilesChanged();
    messages_.ShowMessage(QStringLiteral("The labyrinth %1 is no longer there; it is taken off the recent files.")
                              .arg(path)
                              .toStdString());
}

void Journey::ShowHowToPlay() {
    notice_->hide();
    howToPlay_->open();
}

void Journey::Open(const QString& path) {
    Command([this, &path] { game_.LoadLabyrinth(QFile::encodeName(path).toStdString()); });
}

QString Journey::CurrentFile() const { return QFile::decodeName(QByteArray::fromStdString(game_.Record().FileName())); }

}  // namespace vg::ui
