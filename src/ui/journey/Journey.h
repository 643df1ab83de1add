// What leads from one game to the next: the player's progress, the recent files, the notes over the board and
// the commands that open the next labyrinth.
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
#include "journey/Progress.h"
#include "journey/RecentFiles.h"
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
    enum class Input { Live, Command };
    void Before(Input input);
    void After(Input input, const Outcome& outcome);
    // Help asked of the game (the escape from here): an escape it makes counts as helped.
    void NoteHelpGiven() { helped_ = true; }
    // A hint shown: counted for the labyrinth, and the game's escape counts as helped.
    void NoteHint();
    // Moves the player did not find, such as those of a shown solution stopped midway, became the player's: the
    // game's escape counts as helped.
    void NoteHelpTaken() { helped_ = true; }
    // A word over the board, as the end of a game has.
    void Tell(const QString& text);

    // The game began a labyrinth, from `file` or from none: help starts afresh, the file is noted.
    void LabyrinthBegun(const QString& file);
    // The game wrote the labyrinth to `file`: under another name than the current file's, it becomes the current one.
    void LabyrinthWritten(const QString& file);
    // The game left in mid-play in the labyrinth just begun, if any.
    std::optional<LeftGame> LeftGameHere() const;
    // That game taken up again, at `moves` moves: the note says so, and help given in it still counts.
    void Resumed(int moves, bool helped);

    // What a start opens: the labyrinth named on the command line; else, at a first start (settings that hold nothing
    // yet), the levels window; else the labyrinth played last, when the player keeps that on; else nothing.
    enum class StartOpening { NamedFile, LevelsWindow, LastLabyrinth, Nothing };
    StartOpening AtStart(bool fileNamed, bool reopenLast) const;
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
    Progress& PlayerProgress() { return progress_; }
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

private:
    struct Position {
        GameMode mode;
        int moves;
    };

    void NoteFile(const QString& file);
    void NoteGameEnd(const Outcome& outcome);
    // The game as it stands is what the labyrinth keeps for the next time it is opened.
    void NoteLeftGame();
    std::string CurrentKey() const;
    QString EscapeFeedback(int moves, bool recorded, const LabyrinthProgress& progress) const;

    QWidget& window_;
    const Game& game_;
    Dialogs& dialogs_;
    Position before_{ModePlay, 0};
    bool helped_ = false;                // since the labyrinth was begun or its game started afresh
    bool begun_ = false;                 // a labyrinth was begun during the command being watched
    bool waitingForALabyrinth_ = false;  // welcomed, and no labyrinth begun since
    QString currentFile_;
    SettingsStore store_;
    Progress progress_;
    RecentFiles recent_;
    BoardNotice* notice_;
    LevelsWindow* levels_;
    HowToPlay* howToPlay_;
};

}  // namespace vg::ui
