// The game itself never hears of any of this: the journey reads the outcome of each command of the door, and
// only live input ends a game, so replays and shown solutions never count as escapes.
#include "journey/Journey.h"

#include <QFileInfo>
#include <QLocale>
#include <filesystem>
#include <system_error>

#include "commands/CommandKeys.h"
#include "files/LabyrinthKey.h"
#include "journey/FileNames.h"
#include "journey/LevelFolder.h"
#include "language/MessageText.h"
#include "settings/AppSettings.h"

namespace vg::ui {

namespace {

QString KeyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

}  // namespace

Journey::Journey(QWidget& window, QWidget& canvas, const Game& game, Dialogs& dialogs)
    : window_(window),
      game_(game),
      dialogs_(dialogs),
      store_(
          AppSettingsPath(), [this](const std::string& text) { dialogs_.ShowMessage(text); },
          [this](const std::string& text, const std::string& caption) { return dialogs_.AskOkCancel(text, caption); }),
      progress_(store_),
      recent_(store_),
      notice_(new BoardNotice(&canvas)),
      levels_(new LevelsWindow(&window, progress_)),
      howToPlay_(new HowToPlay(&window)) {
    // Closed before any labyrinth was opened, the levels window leaves the empty board saying what to do.
    connect(levels_, &QDialog::finished, this, [this] {
        if (waitingForALabyrinth_) Welcome();
    });
}

void Journey::Before(Input) {
    notice_->hide();
    before_ = {game_.Play().Mode(), game_.Play().History().CountMoves()};
    begun_ = false;
}

void Journey::After(Input input, const Outcome& outcome) {
    if (input == Input::Live && before_.mode == ModePlay) NoteGameEnd(outcome);
    // A game taken back to its start (a restart, the last undo) has had no help yet.
    if (before_.moves > 0 && game_.Play().History().CountMoves() == 0 && game_.Play().Mode() == ModePlay) {
        helped_ = false;
    }
    // A labyrinth just begun has no game of its own yet: the one left there is still to be taken up.
    if (!begun_) NoteLeftGame();
}

std::string Journey::CurrentKey() const { return LabyrinthKey(game_.Play().StoredBoard(), game_.Play().Dims()); }

// In play with moves made it is kept; started again or escaped, nothing is; a catch keeps the game as it was before
// the catching move, and editing keeps what the labyrinth had.
void Journey::NoteLeftGame() {
    const GameMode mode = game_.Play().Mode();
    const MoveList& moves = game_.Play().History();
    if (mode == ModeExit || (mode == ModePlay && moves.CountMoves() == 0)) {
        progress_.NoteLeft(CurrentKey(), LeftGame{});
    } else if (mode == ModePlay) {
        progress_.NoteLeft(CurrentKey(), LeftGame{moves, helped_});
    }
}

std::optional<LeftGame> Journey::LeftGameHere() const { return progress_.Left(CurrentKey()); }

void Journey::Resumed(int moves, bool helped) {
    helped_ = helped;
    if (moves > 0) notice_->Show(tr("Resumed at move %1 — Enter starts again").arg(moves));
}

void Journey::NoteHint() {
    helped_ = true;
    progress_.NoteHint(LabyrinthKey(game_.Play().StoredBoard(), game_.Play().Dims()));
}

void Journey::Tell(const QString& text) { notice_->Show(text); }

void Journey::LabyrinthBegun(const QString& file) {
    waitingForALabyrinth_ = false;
    helped_ = false;
    begun_ = true;
    currentFile_.clear();
    NoteFile(file);
}

// A file read or written becomes the current one and the first of the recent files.
void Journey::NoteFile(const QString& file) {
    if (!file.isEmpty()) {
        currentFile_ = QFileInfo(file).absoluteFilePath();
        recent_.Note(currentFile_);
        progress_.SetLastLabyrinth(currentFile_);
    }
    emit FilesChanged();
}

// A save under another name than the current file's.
void Journey::LabyrinthWritten(const QString& file) {
    const QString written = QFileInfo(file).absoluteFilePath();
    if (written != currentFile_) NoteFile(written);
}

void Journey::NoteGameEnd(const Outcome& outcome) {
    if (outcome.turn == TurnOutcome::Caught) {
        notice_->Show(tr("Caught! Backspace takes the move back, Enter starts again."));
    } else if (outcome.turn == TurnOutcome::Escaped) {
        // The escaping moves are the history, unless the recording has taken them over as the solution.
        const SolutionRecorded* recording = nullptr;
        for (const Effect& effect : outcome.effects) {
            if (const auto* recorded = std::get_if<SolutionRecorded>(&effect)) recording = recorded;
        }
        const bool recorded = recording != nullptr;
        const int moves = recorded ? recording->moves : game_.Play().History().CountMoves();
        const std::string key = LabyrinthKey(game_.Play().StoredBoard(), game_.Play().Dims());
        progress_.NoteEscape(key, moves, helped_ ? EscapeHelp::Hinted : EscapeHelp::None);
        notice_->Show(EscapeFeedback(moves, recorded, progress_.Of(key)));
    }
}

QString Journey::EscapeFeedback(int moves, bool recorded, const LabyrinthProgress& progress) const {
    const QString shortest =
        game_.Record().HasSolution() ? QLocale().toString(game_.Record().SolutionLength()) : tr("none recorded");
    // The English text has its singular apart: the source is the English, and no English translation is loaded.
    QString text = (moves == 1 ? tr("Escaped in 1 move!") : tr("Escaped in %n moves!", nullptr, moves)) +
                   QLatin1Char(' ') +
                   tr("Shortest known escape: %1. Your best: %2.")
                       .arg(shortest, QLocale().toString(progress.bestEscape.value_or(moves)));
    // The moves panel counts from 0 again, as the recorded moves are no longer the game's.
    if (recorded) text += QLatin1Char('\n') + tr("Your moves are the recorded solution now; the count starts again.");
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

Journey::StartOpening Journey::AtStart(bool fileNamed, bool reopenLast) const {
    if (fileNamed) return StartOpening::NamedFile;
    if (FirstStart()) return StartOpening::LevelsWindow;
    return reopenLast ? StartOpening::LastLabyrinth : StartOpening::Nothing;
}

void Journey::Welcome() {
    waitingForALabyrinth_ = true;
    notice_->Show(tr("File > Open or Levels > Continue (%1) to play.").arg(KeyText(ContinueKey)));
}

void Journey::OpenLevelsWindow(WindowSpot spot) {
    notice_->hide();
    const QString folder = levels_->Folder().isEmpty() ? DefaultLevelFolder() : levels_->Folder();
    levels_->ShowFolder(folder, HasCurrentFile() ? currentFile_ : progress_.LastLabyrinth());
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
    const QString last = progress_.LastLabyrinth();
    if (last.isEmpty() || !QFileInfo(last).isFile()) return std::nullopt;
    return last;
}

std::optional<QString> Journey::FirstUnsolved() {
    const QString folder = DefaultLevelFolder();
    bool anyReadable = false;
    for (const LevelEntry& entry : ReadLevelFolder(folder)) {
        if (!entry.Readable()) continue;
        anyReadable = true;
        const LabyrinthProgress progress = progress_.Of(entry.key);
        if (!progress.solved && !progress.solvedWithHelp) return entry.path;
    }
    notice_->Show(anyReadable ? tr("Every labyrinth of the pack is solved.")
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
