// The main window: the board, the palette row, the status bar and the menus; every event goes to the game through
// the door, and what the game did comes back as outcomes that the window plays.
#pragma once

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>

#include "board/BoardCanvas.h"
#include "board/BoardPainter.h"
#include "board/BoardPresenter.h"
#include "board/ClassicTheme.h"
#include "board/ColourScheme.h"
#include "board/CursorMark.h"
#include "board/EscapePathMark.h"
#include "board/HintMark.h"
#include "board/Pictures.h"
#include "board/SmoothTheme.h"
#include "commands/CommandGate.h"
#include "commands/FrameClock.h"
#include "dialogs/Dialogs.h"
#include "dialogs/RandomLabyrinthForm.h"
#include "dialogs/TAboutForm.h"
#include "dialogs/TSizeForm.h"
#include "journey/Journey.h"
#include "session/Game.h"
#include "window/BoardReview.h"
#include "window/BoardSpeech.h"
#include "window/CommandDoor.h"
#include "window/EditorMenu.h"
#include "window/FileOptionsMenu.h"
#include "window/LabyrinthCodeMenu.h"
#include "window/LevelsMenu.h"
#include "window/LostWayWarning.h"
#include "window/OutcomePlayer.h"
#include "window/PaletteRow.h"
#include "window/RememberedPlace.h"
#include "window/SoundSwitch.h"
#include "window/StatusPanels.h"
#include "window/ViewMenu.h"
#include "window/WindowSizing.h"

namespace vg::ui {

class TMainForm : public QMainWindow, private OutcomeScreen {
    Q_OBJECT
public:
    // Without dialogs of its own the window asks through real Qt dialogs.
    explicit TMainForm(std::unique_ptr<Dialogs> dialogs = nullptr);
    ~TMainForm() override;

    Game& GameState() { return game_; }
    BoardCanvas& Canvas() { return *canvas_; }
    BoardPresenter& Presenter() { return presenter_; }
    StatusPanels& StatusBar1() { return *statusBar_; }
    TSizeForm& SizeForm() { return *sizeForm_; }
    TAboutForm& AboutForm() { return *aboutForm_; }
    RandomLabyrinthForm& RandomForm() { return *randomForm_; }
    QMenu& Levels1() { return levelsMenu_->Menu(); }
    QPushButton& OKButton() { return palette_.OKButton(); }
    EditFeedbackLabel& EditFeedback() { return palette_.Feedback(); }
    EditFeedbackLabel& FeedbackLine() { return palette_.FeedbackLine(); }
    EditorMenu& Editor1() { return *editorMenu_; }
    QAction& Save1() { return fileOptions_->Save1(); }
    QAction& ShowSolution1() { return fileOptions_->ShowSolution1(); }
    QAction& Redo1() { return levelsMenu_->Redo(); }
    QAction& Hint1() { return levelsMenu_->Hint(); }
    QAction& EscapeFromHere1() { return levelsMenu_->EscapeFromHere(); }
    QMenuBar& MainMenu1() { return *menuBar(); }
    BoardSpeech& Speech() { return *speech_; }
    BoardReview& Review() { return *review_; }
    HintMark& Hint() { return *hintMark_; }
    CursorMark& Cursor() { return *cursorMark_; }
    EscapePathMark& EscapePath() { return *escapeMark_; }
    Journey& JourneyState() { return *journey_; }
    ViewMenu& View1() { return *view1_; }
    LostWayWarning& LostWay() { return *lostWay_; }
    // The cues of the moves; silent until a player for the sound device is given (main.cpp) or a test's own.
    SoundCues& Sound() { return player_->Sound(); }
    QAction& Sound1() { return sound1_->Item(); }
    const WindowSizing& Sizing() const { return *sizing_; }
    // Where the GNOME colour scheme is read from, for the desktop's dark or light; a test gives its own answer.
    void SetGnomeSettingReader(GnomeSettingReader read) { readGnome_ = std::move(read); }
    // The desktop's appearance setting through the settings portal: read for "as the desktop" and followed while the
    // game runs. Without one, GNOME's setting, the GTK theme and the palette decide.
    void FollowPortal(std::unique_ptr<AppearancePortal> portal);
    // Whether a command runs, or the window still plays what one did.
    bool Busy() const { return gate_.Busy(); }

    // Called with the backing image after each animation frame has reached the screen.
    void SetFrameHook(std::function<void(const QImage&)> hook) { presenter_.SetFrameHook(std::move(hook)); }
    // The clock that paces the frames: the monotonic one, unless a test keeps time itself.
    void SetFrameClock(std::unique_ptr<FrameClock> clock) { presenter_.SetClock(std::move(clock)); }

    // Menu commands; those that reach the game wait for the one running (see CommandGate). New and Size ask
    // about unsaved edits before the size dialog opens; Exit asks as the window closes.
    void New1Click() { Size1Click(); }
    void Open1Click() { RunGame(&Game::Open1Click); }
    void Save1Click() { RunGame(&Game::Save1Click); }
    void Exit1Click() { close(); }
    void Size1Click() {
        door_->Replace(Opening([this] { sizeForm_->OpenFor(SizeUse::NewLabyrinth); }));
    }
    void Edit1Click() { RunGame(&Game::Edit1Click); }
    void Reset1Click() { RunGame(&Game::Restart); }
    void ShowSolution1Click() { RunGame(&Game::ShowSolution1Click); }
    // Input arrives between the frames of a move: the box waits for the move, as a command does.
    void About1Click() {
        door_->Window([this] { aboutForm_->Open(); });
    }
    // The Levels menu. Its labyrinths open as File > Open opens one; in Edit mode undo and redo, there Undo Edit
    // and Redo Edit, take back edits.
    void LevelsWindow1Click();
    void Continue1Click();
    void NextLabyrinth1Click();
    void PreviousLabyrinth1Click();
    void OpenRecent1Click(const QString& path);
    void HowToPlay1Click();
    // View: the board in words, for screen readers and for a look without the eyes.
    void DescribeBoard1Click();
    void WallsAroundHero1Click();
    void UndoMove1Click();
    void RedoMove1Click();
    void Restart1Click();
    void Hint1Click() { RunGame(&Game::ShowHint); }
    void EscapeFromHere1Click();
    void RecordShortestEscape1Click() { RunGame(&Game::RecordShortestEscape); }
    void RandomLabyrinth1Click();
    // The Editor menu. Test, or Back to Editing while testing; the whole-board edits; Resize opens the size
    // dialog with "Keep the labyrinth" ticked, and asks about unsaved edits only after an Ok that drops them.
    void Test1Click();
    void ClearInnerWalls1Click() { RunGame(&Game::ClearInnerWalls); }
    void MirrorLeftRight1Click() { RunGame(&Game::MirrorLeftRight); }
    void MirrorTopBottom1Click() { RunGame(&Game::MirrorTopBottom); }
    void RotateQuarterTurn1Click() { RunGame(&Game::RotateQuarterTurn); }
    void Resize1Click() {
        door_->Window([this] { sizeForm_->OpenFor(SizeUse::KeepLabyrinth); });
    }
    void ShowEscape1Click() { RunGame(&Game::ShowEditedEscape); }
    void TestFromHere1Click();
    // The solver's commands (window/SolverHandlers.cpp).
    void Solve1Click();
    void ShowSolve1Click();
    void Modify1Click();

    // The palette row and its OK button.
    void ImExitClick() { ChooseTool(ToolExit); }
    void ImMHClick() { ChooseTool(ToolMonster); }
    void ImTClick() { ChooseTool(ToolHero); }
    void OKButtonClick() { RunGame(&Game::OKButtonClick); }
    void FrameSelectedTool();

    // Input, in the game's terms; an auto-repeated key is dropped while a command runs.
    void FormKeyDown(Key key, bool autoRepeat = false);
    void FormMouseDown(MouseButton button, int x, int y);

    // A command of the game's, through the door, as the dialogs' callbacks run theirs.
    void Run(const CommandDoor::Command& command) { door_->Run(command); }
    // The verdict as the palette row shows it; a verdict longer than the room made for it takes more lines, and the
    // window grows by them.
    void ShowVerdict(const QString& text);
    // A labyrinth named on the command line, read as if chosen in the open dialog.
    void OpenLabyrinthFile(const std::string& fileName) { RunGame(&Game::LoadLabyrinth, fileName); }
    // Shows the window as the game's start does: the labyrinth named on the command line, or else the last one
    // played where it was left (unless the player turned that off). A first start, on settings that hold nothing
    // yet, picks the zoom that fits the player's screen, centres the window on it and opens the levels window
    // beside the main window, not modal. Then the window takes the place and size it had on its screen, where the
    // screen still has room for them.
    void StartUp(const std::optional<std::string>& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // While a secondary window is open even the title bar's close is refused; during a command (a move, a replay)
    // the question about unsaved edits comes once the command has ended, and the window closes after it.
    void closeEvent(QCloseEvent* event) override;

private:
    // A session command of the player's, through the one door.
    template <typename Command, typename... Args>
    void RunGame(Command command, Args... args) {
        door_->Run([this, command, args...] { return (game_.*command)(args...); });
    }
    // A window shown by a command of the door, which reports nothing of the game.
    static CommandDoor::Command Opening(std::function<void()> show) {
        return [show = std::move(show)] {
            show();
            return Outcome{};
        };
    }
    void BuildMenus();
    void OpenAtStart(StartOpening opening, const std::optional<std::string>& fileName);
    // The items that follow the mode: Save, undo and redo's captions, the Editor menu.
    void RefreshMenus();
    void SizeChosen(int rows, int cols, SizeUse use);
    // The board lies elsewhere on the canvas, or at another scale: what stands over it follows.
    void BoardViewChanged();
    // The theme chosen, in the colours of the desktop's palette, for the board and what stands over it.
    void ApplyTheme();
    // The board as shown, the palette row and its frame, at the window's present size.
    void PaintWholeBoard();
    void ChooseTool(EditTool tool);
    std::optional<EditTool> PaletteToolAt(QPoint pixel) const;
    void CanvasPress(Qt::MouseButton button, QPoint pixel);
    void CanvasMove(QPoint pixel);
    void CanvasRelease(Qt::MouseButton button, QPoint pixel);
    // The editor's cell cursor over its cell in Edit mode, hidden otherwise.
    void ShowCursor();
    // A key of the editor's in Edit mode, through the door; false for a key it leaves to the menus and the window.
    bool EditorKey(const QKeyEvent& event);
    // The enabled action `key` is a shortcut of, triggered; false when there is none.
    bool TriggerShortcut(const QKeySequence& key);
    // Shows whatever the painter has drawn since the last call.
    void ShowPainted();

    // OutcomeScreen: the effects beside the board's cells. The core's texts are rendered here in the player's
    // language (language/MessageText).
    void ShowWholeBoard() override;
    void ShowPanel(StatusPanel panel, const Message& text) override;
    void EnableMenuItem(MenuItem item, bool enabled) override;
    void ShowHint(Cell cell) override;
    void ShowNotice(const Message& text) override;
    void ShowMessage(MessageBox box, const Message& text) override;
    // The verdict is worked out once the events waiting are handled, so a burst of edits costs one search.
    void ShowVerdictChanged() override;
    void LabyrinthBegun(const std::string& fileName) override;
    void LabyrinthWritten(const std::string& fileName) override;
    // In the moves panel until the command ends.
    void ShowReplayProgress(int movesMade) override;
    // Each told by a note: that Escape stops the replay, that redo walks on, that the replay is over; a wall is
    // also shown by a flash of the hero's cell.
    void ReplayStarted() override;
    void ReplayStopped() override;
    void ReplayFinished() override;
    void MoveBlocked() override;
    void ShowEscape(const std::vector<Cell>& heroPath) override;
    // The random labyrinth's search shows the labyrinth nearest what was asked over the board; none: the game's
    // board again.
    void PreviewBoard(const Lattice* board, Dimensions dims);
    // A test begun tells the way back, once the question about a labyrinth without an escape is answered.
    void TellTesting();

    std::unique_ptr<Dialogs> dialogs_;
    CommandGate gate_;
    bool closing_ = false;  // the unsaved edits are settled: the next close goes through
    // A first start centres the window again until its first activation, when the frame, and so the zoom that fits,
    // are known.
    bool centreAtStart_ = false;
    Game game_;
    BoardCanvas* canvas_;
    StatusPanels* statusBar_;
    HintMark* hintMark_;
    CursorMark* cursorMark_;
    EscapePathMark* escapeMark_;
    bool keyboardEditing_ = false;  // an editor's key pressed since editing began
    ClassicTheme classicTheme_{BoardPictures()};
    ClassicTheme darkClassicTheme_{DarkBoardPictures(), Qt::black, Qt::white};
    GnomeSettingReader readGnome_ = GsettingsReader();
    std::unique_ptr<AppearancePortal> portal_;
    SmoothTheme smoothTheme_{LightColours()};
    const BoardTheme* theme_ = &classicTheme_;
    BoardPainter painter_;
    BoardPresenter presenter_;
    PaletteRow palette_;
    bool verdictPending_ = false;
    FileOptionsMenu* fileOptions_ = nullptr;
    LabyrinthCodeMenu* labyrinthCode_ = nullptr;
    QAction* about1_ = nullptr;
    ViewMenu* view1_ = nullptr;
    LostWayWarning* lostWay_ = nullptr;
    SoundSwitch* sound1_ = nullptr;
    RememberedPlace* place_ = nullptr;
    TSizeForm* sizeForm_ = nullptr;
    TAboutForm* aboutForm_ = nullptr;
    RandomLabyrinthForm* randomForm_ = nullptr;
    std::optional<EditTool> pressedTool_;
    bool boardPressed_ = false;  // an Edit-mode press on the board, whose drag may draw
    std::unique_ptr<WindowSizing> sizing_;
    std::unique_ptr<Journey> journey_;
    std::unique_ptr<BoardSpeech> speech_;
    std::unique_ptr<BoardReview> review_;
    std::unique_ptr<OutcomePlayer> player_;
    std::unique_ptr<CommandDoor> door_;
    LevelsMenu* levelsMenu_ = nullptr;
    EditorMenu* editorMenu_ = nullptr;
};

}  // namespace vg::ui
