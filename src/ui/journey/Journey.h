// What leads from one game to the next, on the desktop: the journey's rules (PlayerJourney) over the settings file,
// the recent files, the notes over the board, the levels window and the commands that open the next labyrinth.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "board/BoardNotice.h"
#include "dialogs/Dialogs.h"
#include "dialogs/HowToPlay.h"
#include "dialogs/WindowSpot.h"
#include "journey/LevelsWindow.h"
#include "journey/PlayerJourney.h"
#include "journey/RecentFiles.h"
#include "journey/SettingsProgress.h"
#include "journey/StartPlan.h"
#include "session/Game.h"
#include "settings/SettingsStore.h"

namespace vg::ui {

class Journey : public QObject {
    Q_OBJECT
public:
    // `window` parents the dialogs, `canvas` carries the notes; store problems are told and asked through `dialogs`.
    Journey(QWidget& window, QWidget& canvas, const Game& game, Dialogs& dialogs);

    // Around every command of the door, from before it until all it did is played. Live keys and clicks: an escape
    // or a catch among them ends a game.
    using Input = PlayerJourney::Input;
    void Before(Input input);
    void After(Input input, const Outcome& outcome);
    // Help asked of the game (the escape from here): an escape it makes counts as helped.
    void NoteHelpGiven() { rules_.NoteHelp(); }
    // A hint shown: counted for the labyrinth, and the game's escape counts as helped.
    void NoteHint() { rules_.NoteHint(); }
    // Moves the player did not find, such as those of a shown solution stopped midway, became the player's: the
    // game's escape counts as helped.
    void NoteHelpTaken() { rules_.NoteHelp(); }
    // A word over the board, as the end of a game has.
    void Tell(const QString& text);

    // The game began a labyrinth, from `file` or from none: help starts afresh, the file is noted.
    void LabyrinthBegun(const QString& file);
    // The game wrote the labyrinth to `file`: under another name than the current file's, it becomes the current one.
    void LabyrinthWritten(const QString& file);
    // The game left in mid-play in the labyrinth just begun, if any.
    std::optional<LeftGame> LeftGameHere() const { return rules_.LeftGameHere(); }
    // That game taken up again, at `moves` moves: the note says so, and help given in it still counts.
    void Resumed(int moves, bool helped);

    // What a start opens and how the window is first shown (PlanStart), a first start being one whose settings hold
    // nothing yet.
    StartPlan AtStart(bool fileNamed, bool reopenLast) const {
        return PlanStart({.fileNamed = fileNamed, .firstStart = FirstStart(), .reopenLast = reopenLast});
    }
    bool FirstStart() const { return store_.WasFresh(); }

    // The first screen's note on how to start; again when the levels window closes before a labyrinth is opened.
    void Welcome();
    // Over the board, modal; or beside it and not modal, the board and the menus still the player's.
    void OpenLevelsWindow(WindowSpot spot = WindowSpot::Over);
    // The labyrinth played last, to open at start; none when it is no longer there.
    std::optional<QString> LabyrinthToReopen() const;
    void ShowHowToPlay();
    // The labyrinth to open for Continue, Next, Previous or a recent file; when there is none, the player is told
    // why.
    std::optional<QString> FirstUnsolved();
    std::optional<QString> Neighbour(int step);
    std::optional<QString> StillThere(const QString& recentFile);

    // The file of the labyrinth being played, since it was read or written; none for a new or generated one.
    bool HasCurrentFile() const { return !currentFile_.isEmpty(); }
    // The game's title alone, or after the current file's name and its place among the labyrinths of its folder.
    QString WindowTitle() const;
    Progress& PlayerProgress() { return rules_.PlayerProgress(); }
    // What the game remembers between runs, for the window's other parts too.
    SettingsStore& Settings() { return store_; }
    const RecentFiles& Recent() const { return recent_; }
    const BoardNotice& Notice() const { return *notice_; }
    BoardNotice& Notice() { return *notice_; }
    LevelsWindow& Levels() { return *levels_; }
    HowToPlay& HowToPlayBox() { return *howToPlay_; }

signals:
    // The current file or the recent files changed.
    void FilesChanged();
    // An escape of live play won stars the labyrinth had not given before (the note after it tells them).
    void StarsWon(vg::Stars won);

private:
    void NoteFile(const QString& file);
    QString EscapeFeedback(const EscapeNote& escape) const;
    QString StarStillToWin(const EscapeNote& escape) const;

    QWidget& window_;
    Dialogs& dialogs_;
    bool waitingForALabyrinth_ = false;  // welcomed, and no labyrinth begun since
    QString currentFile_;
    SettingsStore store_;
    SettingsProgressStore progressStore_;
    PlayerJourney rules_;
    RecentFiles recent_;
    BoardNotice* notice_;
    LevelsWindow* levels_;
    HowToPlay* howToPlay_;
};

}  // namespace vg::ui
