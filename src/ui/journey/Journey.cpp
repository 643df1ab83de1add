// The rules are PlayerJourney's; what is the window's is here: the notes that tell what a command meant, the files
// and the windows.
#include "journey/Journey.h"

#include <QFileInfo>
#include <QLocale>
#include <filesystem>
#include <system_error>

#include "commands/CommandKeys.h"
#include "journey/FileNames.h"
#include "journey/LevelFolder.h"
#include "journey/LevelOrder.h"
#include "language/MessageText.h"
#include "settings/AppSettings.h"

namespace vg::ui {

namespace {

QString KeyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

}  // namespace

Journey::Journey(QWidget& window, QWidget& canvas, const Game& game, Dialogs& dialogs)
    : window_(window),
      dialogs_(dialogs),
      store_(
          AppSettingsPath(), [this](const std::string& text) { dialogs_.ShowMessage(text); },
          [this](const std::string& text, const std::string& caption) { return dialogs_.AskOkCancel(text, caption); }),
      progressStore_(store_),
      rules_(progressStore_, game),
      recent_(store_),
      notice_(new BoardNotice(&canvas)),
      levels_(new LevelsWindow(&window, rules_.PlayerProgress())),
      howToPlay_(new HowToPlay(&window)) {
    // Closed before any labyrinth was opened, the levels window leaves the empty board saying what to do.
    connect(levels_, &QDialog::finished, this, [this] {
        if (waitingForALabyrinth_) Welcome();
    });
}

void Journey::Before(Input) {
    notice_->hide();
    rules_.Before();
}

void Journey::After(Input input, const Outcome& outcome) {
    const JourneyResult result = rules_.After(input, outcome);
    if (result.caught) notice_->Show(tr("Caught! Backspace takes the move back, Enter starts again."));
    if (result.escape) {
        notice_->Show(EscapeFeedback(*result.escape));
        if (result.escape->won.Count() > 0) emit StarsWon(result.escape->won);
    }
}

void Journey::Resumed(int moves, bool helped) {
    rules_.Resumed(helped);
    if (moves > 0) notice_->Show(tr("Resumed at move %1 — Enter starts again").arg(moves));
}

void Journey::Tell(const QString& text) { notice_->Show(text); }

void Journey::LabyrinthBegun(const QString& file) {
    waitingForALabyrinth_ = false;
    rules_.LabyrinthBegun();
    currentFile_.clear();
    NoteFile(file);
}

// A file read or written becomes the current one and the first of the recent files.
void Journey::NoteFile(const QString& file) {
    if (!file.isEmpty()) {
        currentFile_ = AbsoluteFileName(file);
        recent_.Note(currentFile_);
        rules_.PlayerProgress().SetLastLabyrinth(FileNameBytes(currentFile_));
    }
    emit FilesChanged();
}

// A save under another name than the current file's.
void Journey::LabyrinthWritten(const QString& file) {
    const QString written = AbsoluteFileName(file);
    if (written != currentFile_) NoteFile(written);
}

// The star still to win after this escape: the fewest moves first, as the note's first line counts moves.
QString Journey::StarStillToWin(const EscapeNote& escape) const {
    // The English singular apart, as for the escape's own count.
    if (!escape.held.shortest && escape.shortest) {
        return *escape.shortest == 1
                   ? tr("A star is still to win for the fewest moves: the shortest escape takes 1 move.")
                   : tr("A star is still to win for the fewest moves: the shortest escape takes %n moves.", nullptr,
                        *escape.shortest);
    }
    if (!escape.held.unhelped) {
        return tr("A star is still to win for an escape with no hint, no escape from here and no solution shown.");
    }
    // With all three won the note stays as it always was: short enough to leave a small board's pieces in sight.
    return QString();
}

QString Journey::EscapeFeedback(const EscapeNote& escape) const {
    const QString shortest = escape.recordedLength ? QLocale().toString(*escape.recordedLength) : tr("none recorded");
    const int moves = escape.moves;
    // The English text has its singular apart: the source is the English, and no English translation is loaded.
    QString text = (moves == 1 ? tr("Escaped in 1 move!") : tr("Escaped in %n moves!", nullptr, moves)) +
                   QLatin1Char(' ') +
                   tr("Shortest known escape: %1. Your best: %2.").arg(shortest, QLocale().toString(escape.best));
    if (const QString star = StarStillToWin(escape); !star.isEmpty()) text += QLatin1Char('\n') + star;
    // The moves panel counts from 0 again, as the recorded moves are no longer the game's.
    if (escape.recorded)
        text += QLatin1Char('\n') + tr("Your moves are the recorded solution now; the count starts again.");
    if (!HasCurrentFile()) return text;
    if (NeighbourLabyrinth(currentFile_, 1))
        return text + QLatin1Char('\n') + tr("Next labyrinth: %1").arg(KeyText(NextLabyrinthKey));
    return text + QLatin1Char('\n') + tr("The last labyrinth of the folder. Levels: %1").arg(KeyText(LevelsWindowKey));
}

QString Journey::WindowTitle() const {
    if (!HasCurrentFile()) return GameTitle();
    const QString name = LevelName(currentFile_);
    const QStringList folder = LabyrinthFiles(QFileInfo(currentFile_).absolutePath());
    const qsizetype place = folder.indexOf(currentFile_);
    // A file of another extension is not among its folder's labyrinths.
    if (place < 0) return tr("%1 — %2").arg(name, GameTitle());
    return tr("%1 — %2 of %3 — %4").arg(name).arg(place + 1).arg(folder.size()).arg(GameTitle());
}

void Journey::Welcome() {
    waitingForALabyrinth_ = true;
    notice_->Show(tr("File > Open or Levels > Continue (%1) to play.").arg(KeyText(ContinueKey)));
}

void Journey::OpenLevelsWindow(WindowSpot spot) {
    notice_->hide();
    const QString folder = levels_->Folder().isEmpty() ? DefaultLevelFolder() : levels_->Folder();
    levels_->ShowFolder(folder,
                        HasCurrentFile() ? currentFile_ : FileNameText(rules_.PlayerProgress().LastLabyrinth()));
    // Beside the board the window leaves the board and the menus to the player.
    if (spot == WindowSpot::Beside) {
        levels_->setWindowModality(Qt::NonModal);
        levels_->show();
    } else {
        levels_->open();
    }
    PlaceWindow(*levels_, window_, spot);
}

std::optional<QString> Journey::LabyrinthToReopen() const {
    const QString last = FileNameText(rules_.PlayerProgress().LastLabyrinth());
    if (last.isEmpty() || !QFileInfo(last).isFile()) return std::nullopt;
    return last;
}

std::optional<QString> Journey::FirstUnsolved() {
    const QString folder = DefaultLevelFolder();
    const std::vector<LevelEntry> entries = ReadLevelFolder(folder);
    std::vector<LevelStanding> levels;
    for (const LevelEntry& entry : entries) {
        levels.push_back({entry.Readable(), entry.Readable() && rules_.PlayerProgress().Of(entry.key).Escaped()});
    }
    const ContinueChoice choice = FirstUnsolvedIn(levels);
    if (choice.level) return entries[*choice.level].path;
    notice_->Show(choice.anyReadable ? tr("Every labyrinth of the pack is solved.")
                                     : tr("No labyrinths in %1.").arg(FileNameShown(folder)));
    return std::nullopt;
}

std::optional<QString> Journey::Neighbour(int step) {
    if (!HasCurrentFile()) return std::nullopt;
    if (auto neighbour = NeighbourLabyrinth(currentFile_, step)) return neighbour;
    notice_->Show(step > 0 ? tr("This is the last labyrinth of the folder.")
                           : tr("This is the first labyrinth of the folder."));
    return std::nullopt;
}

std::optional<QString> Journey::StillThere(const QString& recentFile) {
    std::error_code error;
    if (std::filesystem::exists(FileNameBytes(recentFile), error)) return recentFile;
    notice_->hide();
    recent_.Remove(recentFile);
    emit FilesChanged();
    dialogs_.ShowMessage(tr("The labyrinth %1 is no longer there; it is taken off the recent files.")
                             .arg(FileNameShown(recentFile))
                             .toStdString());
    return std::nullopt;
}

void Journey::ShowHowToPlay() {
    notice_->hide();
    howToPlay_->open();
    PlaceWindow(*howToPlay_, window_, WindowSpot::Over);
}

}  // namespace vg::ui
