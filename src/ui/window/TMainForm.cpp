// Qt events are translated into the game's keys, buttons and client pixels; the game decides by mode.
#include "window/TMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "board/Fonts.h"
#include "board/FrameDelay.h"
#include "board/Pictures.h"
#include "board/SpriteSlide.h"
#include "dialogs/QtDialogs.h"
#include "journey/FileNames.h"
#include "journey/LevelFolder.h"
#include "language/MessageText.h"
#include "window/SessionTextAdapter.h"
#include "window/WindowPlacement.h"

namespace vg::ui {

namespace {

const QPoint InitialPosition(289, 114);

// The board with the walls of its outermost lines, and the palette row below it in Edit mode.
QSize ClientSize(Dimensions dims, GameMode mode) {
    const int boardHeight = CellPitch * dims.rowCount + 2;
    return {CellPitch * dims.colCount + 2, boardHeight + (mode == ModeEdit ? PaletteRow::Height : 0)};
}

std::optional<Key> GameKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    default: return std::nullopt;
    }
}

QAction* WithKey(QAction* action, QKeySequence::StandardKey key) {
    action->setShortcut(key);
    return action;
}

std::optional<MouseButton> GameButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

}  // namespace

TMainForm::TMainForm(std::unique_ptr<Dialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this, InstalledPackFolder())),
      canvas_(new BoardCanvas(this)),
      statusBar_(new StatusPanels(this)),
      hintMark_(new HintMark(canvas_)),
      painter_(canvas_->Image(), classicTheme_),
      palette_(*canvas_, painter_, [this](EditTool tool) { ChooseTool(tool); }) {
    setWindowTitle(GameTitle());
    setWindowIcon(QPixmap::fromImage(ApplicationIcon()));
    setFont(WindowFont());
    move(InitialPosition);

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas_, 1);
    layout->addWidget(&palette_.FeedbackLine());
    layout->addWidget(statusBar_);
    setCentralWidget(client);
    canvas_->SetPressHandler([this](Qt::MouseButton button, QPoint pixel) { CanvasPress(button, pixel); });
    canvas_->SetMoveHandler([this](QPoint pixel) { CanvasMove(pixel); });
    canvas_->SetReleaseHandler([this](Qt::MouseButton button, QPoint pixel) { CanvasRelease(button, pixel); });
    canvas_->SetRatioChangeHandler([this] { door_->Window([this] { game_.RedrawBoard(); }); });
    canvas_->SetViewChangeHandler([this] { BoardViewChanged(); });
    connect(&palette_.OKButton(), &QPushButton::clicked, this, &TMainForm::OKButtonClick);
    journey_ = std::make_unique<Journey>(*this, *canvas_, game_, *this);
    speech_ = std::make_unique<BoardSpeech>(
        *canvas_, game_, [this] { return journey_->Notice().Showing() ? journey_->Notice().text() : QString(); });
    door_ = std::make_unique<CommandDoor>(gate_, game_, *journey_, *speech_);
    levelsMenu_ = new LevelsMenu(*this, LevelsCommands{
                                            .levelsWindow = [this] { LevelsWindow1Click(); },
                                            .continueJourney = [this] { Continue1Click(); },
                                            .next = [this] { NextLabyrinth1Click(); },
                                            .previous = [this] { PreviousLabyrinth1Click(); },
                                            .undo = [this] { UndoMove1Click(); },
                                            .redo = [this] { RedoMove1Click(); },
                                            .restart = [this] { FormKeyDown(Key::Enter); },
                                            .hint = [this] { Hint1Click(); },
                                            .escapeFromHere = [this] { EscapeFromHere1Click(); },
                                            .recordShortestEscape = [this] { RecordShortestEscape1Click(); },
                                            .randomLabyrinth = [this] { RandomLabyrinth1Click(); },
                                            .howToPlay = [this] { HowToPlay1Click(); },
                                            .openRecent = [this](const QString& path) { OpenRecent1Click(path); },
                                        });
    editorMenu_ = new EditorMenu(*this, EditorCommands{
                                            .test = [this] { Test1Click(); },
                                            .clearInnerWalls = [this] { ClearInnerWalls1Click(); },
                                            .mirrorLeftRight = [this] { MirrorLeftRight1Click(); },
                                            .mirrorTopBottom = [this] { MirrorTopBottom1Click(); },
                                            .rotateQuarterTurn = [this] { RotateQuarterTurn1Click(); },
                                            .resize = [this] { Resize1Click(); },
                                        });
    connect(journey_.get(), &Journey::FilesChanged, this, [this] {
        levelsMenu_->Refresh(journey_->HasCurrentFile(), journey_->Recent().Files());
        setWindowTitle(journey_->WindowTitle());
    });
    connect(&journey_->Levels(), &LevelsWindow::OpenRequested, this,
            [this](const QString& path) { door_->Open([path] { return std::optional(path); }); });
    BuildMenus();
    connect(view1_, &ViewMenu::ThemeChosen, this, [this] {
        door_->Window([this] {
            ApplyTheme();
            game_.RedrawBoard();
        });
    });
    ApplyTheme();
    qApp->installEventFilter(this);
    gate_.SetWhenIdle([this] {
        if (std::exchange(closeWanted_, false)) close();
    });
    // A replay's count shows while it runs; then the player's own again.
    gate_.SetAfterEach([this] { statusBar_->EndShowingForNow(); });

    // F10 opens the first menu; Alt and a title's underlined letter open that menu.
    connect(new QShortcut(FirstMenuKey, this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });

    game_.Start();
    speech_->Begin();
    sizeForm_ = new TSizeForm(this, game_, [this](int rows, int cols, SizeUse use) { SizeChosen(rows, cols, use); });
    aboutForm_ = new TAboutForm(this);
    randomForm_ = new RandomLabyrinthForm(this, [this](const GeneratedLabyrinth& found) {
        door_->Run([this, found] {
            game_.OpenGeneratedLabyrinth(found.board, found.dims, found.solution);
            // What was made, in the words of the Levels window and the editor.
            if (const auto rating = found.analysis.rating) {
                journey_->Tell(tr("A new labyrinth, rated %1: its shortest escape takes %n moves.", nullptr,
                                  found.solution.CountMoves())
                                   .arg(MessageText(RatingMessage(*rating))));
            }
        });
    });
    journey_->Welcome();
}

TMainForm::~TMainForm() { qApp->removeEventFilter(this); }

void TMainForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(WithKey(file->addAction(tr("&New")), QKeySequence::New), &QAction::triggered, this, &TMainForm::New1Click);
    connect(WithKey(file->addAction(tr("&Open")), QKeySequence::Open), &QAction::triggered, this,
            &TMainForm::Open1Click);
    file->addMenu(&levelsMenu_->RecentMenu());
    save1_ = WithKey(file->addAction(tr("&Save")), QKeySequence::Save);
    connect(save1_, &QAction::triggered, this, &TMainForm::Save1Click);
    connect(WithKey(file->addAction(tr("E&xit")), QKeySequence::Quit), &QAction::triggered, this,
            &TMainForm::Exit1Click);

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    connect(options->addAction(tr("&Size")), &QAction::triggered, this, &TMainForm::Size1Click);
    QAction* edit1 = options->addAction(tr("&Edit"));
    edit1->setShortcut(EditKey);
    connect(edit1, &QAction::triggered, this, &TMainForm::Edit1Click);
    connect(options->addAction(tr("&Reset")), &QAction::triggered, this, &TMainForm::Reset1Click);
    showSolution1_ = options->addAction(tr("S&how Solution"));
    showSolution1_->setShortcut(ShowSolutionKey);
    connect(showSolution1_, &QAction::triggered, this, &TMainForm::ShowSolution1Click);

    about1_ = menuBar()->addAction(tr("&About"));
    connect(about1_, &QAction::triggered, this, &TMainForm::About1Click);
    levelsMenu_->InsertInto(*menuBar(), about1_);
    editorMenu_->InsertInto(*menuBar(), about1_);
    view1_ = new ViewMenu(*menuBar(), about1_, journey_->Settings(), [this] {
        door_->Window([this] {
            zoomChosen_ = true;
            game_.RedrawBoard();
        });
    });
    QMenu& view = view1_->Menu();
    view.addSeparator();
    QAction* describe = view.addAction(tr("&Describe the Board"));
    describe->setShortcut(DescribeBoardKey);
    connect(describe, &QAction::triggered, this, &TMainForm::DescribeBoard1Click);
    QAction* walls = view.addAction(tr("&Walls Around the Hero"));
    walls->setShortcut(WallsAroundHeroKey);
    connect(walls, &QAction::triggered, this, &TMainForm::WallsAroundHero1Click);
}

void TMainForm::RedrawBoard() {
    SetWindowSize();
    FitImageScale();
    PaintWholeBoard();
}

void TMainForm::PaintWholeBoard() {
    painter_.SetEditing(game_.Play().Mode() == ModeEdit);
    painter_.PaintBoard(game_.Play().Board(), game_.Play().Dims());
    palette_.Place(game_.Play().Dims(), game_.Play().Mode() == ModeEdit);
    FrameSelectedTool();
    ShowPainted();
    RefreshMenus();
}

void TMainForm::RefreshMenus() {
    const bool editing = game_.Play().Mode() == ModeEdit;
    save1_->setEnabled(save1Enabled_ || editing);
    levelsMenu_->ShowEditing(editing);
    editorMenu_->Refresh(editing, game_.Editing().Testing());
}

void TMainForm::ApplyTheme() {
    const bool smooth = view1_->Theme() == ThemeName::Smooth;
    smoothTheme_.SetColours(PrefersDark(palette().color(QPalette::Window)) ? DarkColours() : LightColours());
    theme_ = smooth ? static_cast<const BoardTheme*>(&smoothTheme_) : &classicTheme_;
    canvas_->SetFitting(theme_->Fitting(), theme_->Surround());
    painter_.SetTheme(*theme_, canvas_->ImageScale());
    const SmoothColours& colours = smoothTheme_.Colours();
    hintMark_->SetSmooth(smooth ? std::optional(colours.accent) : std::nullopt);
    journey_->Notice().SetSmooth(smooth ? std::optional(std::pair(colours.note, colours.noteText)) : std::nullopt);
    FitImageScale();
}

bool TMainForm::FitImageScale() {
    const qreal scale = theme_->Fitting() == BoardFitting::AnyScale ? canvas_->Scale().DevicePixels() : 1;
    if (scale == canvas_->ImageScale()) return false;
    canvas_->SetImageScale(scale);
    painter_.SetTheme(*theme_, scale);
    return true;
}

void TMainForm::SetWindowSize() {
    const QSize client = ClientSize(game_.Play().Dims(), game_.Play().Mode());
    const int zoom = view1_->Refit([&](int z) { return FitsScreen(*this, WindowSizeAt(client, z)); });
    canvas_->SetBoardSize(client);
    setMinimumSize(WindowSizeAt(client, MinZoom));
    // The size the zoom gives, whenever the labyrinth, the mode or the zoom asks for another, or the zoom is
    // chosen again; otherwise the size the player gave the window stays, and the board fits itself into it.
    const QSize size = WindowSizeAt(client, zoom);
    const bool fit = std::exchange(zoomedSize_, size) != size;
    if ((fit || std::exchange(zoomChosen_, false)) && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        resize(size);
        // A window not shown yet lays its children out only when it is shown.
        canvas_->resize(canvas_->ScaleAt(zoom).ToLogical(client));
    }
    KeepOnScreen(*this);
}

QSize TMainForm::WindowSizeAt(QSize client, int zoom) const {
    const QSize shown = canvas_->ScaleAt(zoom).ToLogical(client);
    const int menuHeight = menuBar()->heightForWidth(shown.width());
    const int line = palette_.FeedbackLineHeight(game_.Play().Dims(), game_.Play().Mode() == ModeEdit,
                                                 canvas_->ScaleAt(zoom).LogicalPixels());
    return {shown.width(), menuHeight + shown.height() + line + StatusPanels::BarHeight};
}

void TMainForm::BoardViewChanged() {
    hintMark_->hide();
    // Between two frames of a slide too: the next frame draws the sliding piece again.
    if (FitImageScale()) return PaintWholeBoard();
    palette_.Place(game_.Play().Dims(), game_.Play().Mode() == ModeEdit);
}

void TMainForm::FrameSelectedTool() {
    if (game_.Play().Mode() != ModeEdit) return;
    palette_.Paint(game_.Play().Dims(), game_.Editing().Tool());
    ShowPainted();
}

void TMainForm::ChooseTool(EditTool tool) {
    door_->Run([this, tool] {
        game_.SelectTool(tool);
        FrameSelectedTool();
    });
}

void TMainForm::RedrawCell(Cell cell) {
    painter_.RedrawCell(game_.Play().Board(), cell);
    ShowPainted();
}

void TMainForm::RedrawWallSlot(LatticePos slot) {
    painter_.RedrawWallSlot(game_.Play().Board(), slot);
    ShowPainted();
}

void TMainForm::SlideSprite(Cell from, Cell to, Sprite sprite) {
    const auto slideTime = SlideTime(view1_->Animation());
    if (slideTime.count() == 0) return;
    const Piece piece = sprite == Sprite::Hero ? Piece::Hero : Piece::Monster;
    const std::vector<QPoint> corners = SlideCorners(from, to);
    const FrameDelay delay(frameClock_->Now(), slideTime, static_cast<int>(corners.size()));
    for (std::size_t frame = 0; frame < corners.size(); ++frame) {
        painter_.RedrawCell(game_.Play().Board(), from);
        painter_.RedrawCell(game_.Play().Board(), to);
        painter_.DrawSprite(piece, corners[frame]);
        // The command holds the event loop until the slide ends, so the frame must reach the screen first.
        canvas_->ShowNow(painter_.TakeDirty());
        if (frameHook_) frameHook_(canvas_->Image());
        gate_.WaitBetweenFrames(*frameClock_, delay.EndOf(static_cast<int>(frame)));
    }
}

void TMainForm::ShowHint(Cell cell) {
    const QString hint = speech_->HintText(cell);
    hintMark_->setAccessibleDescription(hint);
    speech_->Add(hint);
    hintMark_->Mark(canvas_->Scale().ToLogical(QRect(CellCorner(cell), QSize(CellPitch, CellPitch))));
    journey_->NoteHint();
}

void TMainForm::ShowNotice(const std::string& text) { journey_->Tell(SessionText(text)); }

void TMainForm::ShowMessage(const std::string& text) { dialogs_->ShowMessage(SessionText(text).toStdString()); }

void TMainForm::ShowError(const std::string& text) { dialogs_->ShowError(SessionText(text).toStdString()); }

bool TMainForm::AskOkCancel(const std::string& text, const std::string& caption) {
    return dialogs_->AskOkCancel(SessionText(text).toStdString(), SessionText(caption).toStdString());
}

void TMainForm::LabyrinthWritten(const std::string& fileName) { journey_->LabyrinthWritten(FileNameText(fileName)); }

void TMainForm::LabyrinthBegun(const std::string& fileName) {
    journey_->LabyrinthBegun(FileNameText(fileName));
    // A labyrinth to draw has no game to take up.
    if (game_.Play().Mode() == ModeEdit) return;
    // Through the door, right after the command that began the labyrinth.
    if (const auto left = journey_->LeftGameHere()) {
        door_->Run([this, left = *left] { journey_->Resumed(game_.ResumeMoves(left.moves), left.helped); });
    }
}

void TMainForm::StartUp(const std::optional<std::string>& fileName) {
    const bool firstStart = journey_->Settings().WasFresh();
    if (firstStart) {
        const QSize client = ClientSize(game_.Play().Dims(), game_.Play().Mode());
        view1_->Choose(FirstStartZoom([&](int zoom) { return WindowSizeAt(client, zoom); },
                                      [this](QSize size) { return FitsScreen(*this, size); }));
    }
    show();
    if (fileName) return OpenLabyrinthFile(*fileName);
    if (firstStart) return door_->Window([this] { journey_->OpenLevelsWindow(WindowSpot::Beside); });
    if (view1_->ReopenLast()) door_->Open([this] { return journey_->LabyrinthToReopen(); });
}

bool TMainForm::ReplayStopRequested() {
    if (!gate_.TakeStopRequest()) return false;
    // The replay's moves become the player's: a help, as the escape from here is.
    journey_->NoteHelpTaken();
    return true;
}

void TMainForm::ShowReplayProgress(int movesMade) { statusBar_->ShowForNow(PanelMoves, QString::number(movesMade)); }

void TMainForm::ShowPainted() {
    hintMark_->hide();
    canvas_->ShowLater(painter_.TakeDirty());
}

void TMainForm::SetStatusPanel(StatusPanel panel, const std::string& text) {
    statusBar_->SetText(panel, SessionText(text));
}

void TMainForm::EnableMenuItem(MenuItem item, bool enabled) {
    if (item == MenuItem::ShowSolution1) return showSolution1_->setEnabled(enabled);
    save1Enabled_ = enabled;
    save1_->setEnabled(enabled || game_.Play().Mode() == ModeEdit);
}

void TMainForm::ShowEditFeedback(const EditVerdict& verdict) {
    if (!pendingVerdict_) {
        QTimer::singleShot(0, this, [this] {
            const QString text = MessageText(std::exchange(pendingVerdict_, {})());
            const Dimensions dims = game_.Play().Dims();
            const bool editing = game_.Play().Mode() == ModeEdit;
            // A verdict longer than the room made for it takes more lines, and the window grows by them.
            if (palette_.SetFeedback(dims, editing, text) && editing) {
                SetWindowSize();
                palette_.Place(dims, editing);
            }
        });
    }
    pendingVerdict_ = verdict;
}

std::optional<EditTool> TMainForm::PaletteToolAt(QPoint pixel) const {
    if (game_.Play().Mode() != ModeEdit) return std::nullopt;
    return palette_.ToolAt(game_.Play().Dims(), pixel);
}

void TMainForm::CanvasPress(Qt::MouseButton button, QPoint pixel) {
    hintMark_->hide();
    // A palette picture takes its own presses; only a left click on it selects the tool.
    if (PaletteToolAt(pixel)) {
        if (button == Qt::LeftButton) pressedTool_ = PaletteToolAt(pixel);
        return;
    }
    const auto gameButton = GameButton(button);
    if (!gameButton) return;
    boardPressed_ = game_.Play().Mode() == ModeEdit;
    FormMouseDown(*gameButton, pixel.x(), pixel.y());
}

void TMainForm::CanvasMove(QPoint pixel) {
    if (!boardPressed_) return;
    door_->Live([this, pixel] { game_.FormMouseMove(pixel.x(), pixel.y()); });
}

void TMainForm::CanvasRelease(Qt::MouseButton button, QPoint pixel) {
    if (std::exchange(boardPressed_, false)) door_->Live([this] { game_.FormMouseUp(); });
    const auto pressed = std::exchange(pressedTool_, std::nullopt);
    if (button == Qt::LeftButton && pressed && PaletteToolAt(pixel) == pressed) ChooseTool(*pressed);
}

void TMainForm::UndoMove1Click() {
    if (game_.Play().Mode() == ModeEdit) return RunGame(&Game::UndoEdit);
    FormKeyDown(Key::Backspace);
}

void TMainForm::RedoMove1Click() {
    if (game_.Play().Mode() == ModeEdit) return RunGame(&Game::RedoEdit);
    door_->Live([this] { game_.RedoMove(); });
}

void TMainForm::EscapeFromHere1Click() {
    door_->Helped([this] { game_.PlayEscapeFromHere(); });
}

void TMainForm::LevelsWindow1Click() {
    door_->Window([this] { journey_->OpenLevelsWindow(); });
}

void TMainForm::Continue1Click() {
    door_->Open([this] { return journey_->FirstUnsolved(); });
}

void TMainForm::NextLabyrinth1Click() {
    door_->Open([this] { return journey_->Neighbour(1); });
}

void TMainForm::PreviousLabyrinth1Click() {
    door_->Open([this] { return journey_->Neighbour(-1); });
}

void TMainForm::OpenRecent1Click(const QString& path) {
    door_->Open([this, path] { return journey_->StillThere(path); });
}

void TMainForm::HowToPlay1Click() {
    door_->Window([this] { journey_->ShowHowToPlay(); });
}

void TMainForm::DescribeBoard1Click() {
    door_->Window([this] {
        const QString description = speech_->Description();
        journey_->Tell(description);
        speech_->Say(description);
    });
}

void TMainForm::WallsAroundHero1Click() {
    door_->Window([this] {
        const QString walls = speech_->Walls();
        journey_->Tell(walls);
        speech_->Say(walls);
    });
}

void TMainForm::RandomLabyrinth1Click() {
    door_->Replace([this] {
        randomForm_->open();
        PlaceWindow(*randomForm_, *this, WindowSpot::Over);
    });
}

void TMainForm::Test1Click() {
    door_->Run([this] {
        game_.TestLabyrinth();
        if (game_.Editing().Testing()) {
            journey_->Tell(tr("Testing: %1 goes back to editing.").arg(TestKey.toString(QKeySequence::NativeText)));
        }
    });
}

void TMainForm::SizeChosen(int rows, int cols, SizeUse use) {
    if (use == SizeUse::KeepLabyrinth) return RunGame(&Game::ResizeLabyrinth, rows, cols);
    const auto startNew = [this, rows, cols] { game_.StartNewLabyrinth(rows, cols); };
    // Opened to keep the labyrinth, the dialog came before the question about unsaved edits.
    if (sizeForm_->OpenedFor() == SizeUse::KeepLabyrinth) return door_->Replace(startNew);
    door_->Run(startNew);
}

void TMainForm::FormKeyDown(Key key, bool autoRepeat) {
    door_->Live(
        [this, key] {
            speech_->Intend(MoveOfKey(key));
            game_.FormKeyDown(key);
        },
        autoRepeat);
}

void TMainForm::FormMouseDown(MouseButton button, int x, int y) {
    door_->Live([this, button, x, y] { game_.FormMouseDown(button, x, y); });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // Keys reach the board whichever of the window's widgets has the focus; an open menu is a window of its own.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !isEnabled()) return false;
    // The hint's mark goes at the next input.
    hintMark_->hide();
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    // Escape during a command is a request to stop it, which only a replay heeds; no command waits for it.
    if (keyEvent->key() == Qt::Key_Escape && gate_.Busy()) {
        gate_.RequestStop();
        return true;
    }
    const auto key = GameKey(keyEvent->key());
    if (!key) return false;
    // After Alt, or Escape from a menu, the menu bar holds the focus; outside Edit mode the board takes it back.
    // An open menu hands Left and Right on to the bar, to step to the next menu.
    if (qobject_cast<QMenuBar*>(widget)) {
        if (game_.Play().Mode() == ModeEdit || QApplication::activePopupWidget()) return false;
        canvas_->setFocus();
    }
    FormKeyDown(*key, keyEvent->isAutoRepeat());
    return true;
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A light or a dark desktop.
    if (event->type() == QEvent::PaletteChange && view1_) {
        door_->Window([this] {
            ApplyTheme();
            game_.RedrawBoard();
        });
    }
    // Not a command of the player's: a note over the board stays.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        door_->Window([this] { game_.RedrawBoard(); });
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!isEnabled()) return event->ignore();
    if (gate_.Busy()) {
        closeWanted_ = true;
        return event->ignore();
    }
    if (!game_.SettleUnsavedEdits()) return event->ignore();
    QMainWindow::closeEvent(event);
}

}  // namespace vg::ui
