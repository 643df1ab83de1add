// Qt events are translated into the game's keys, buttons and client pixels; the game decides by mode.
#include "window/TMainForm.h"

#include <QAbstractButton>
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
#include "commands/LatinKeys.h"
#include "describe/BoardWords.h"
#include "dialogs/QtDialogs.h"
#include "journey/FileNames.h"
#include "journey/LevelFolder.h"
#include "language/MessageText.h"
#include "model/PieceScans.h"
#include "window/EditorKeys.h"
#include "window/MenuBarSteps.h"
#include "window/WindowPlacement.h"

namespace vg::ui {

namespace {

// Joins the game to its Qt window: input becomes game commands, and what the game reports goes to
// the canvas, the marks, the menus and the status bar. Menu clicks, keys and mouse presses are
// wrapped as callables and handed to door_, which shares gate_ with the outcome player; after a
// command the gate's callback brings the marks and the undo and redo items up to date. Painting
// collects in painter_ and reaches the canvas through ShowPainted. Construction order matters,
// because the menus, the sizing and the theme use objects made before them.
const QPoint InitialPosition(289, 114);
// The flash of the hero's cell after a move into a wall: long enough to be seen, gone before the next key repeats.
constexpr std::chrono::milliseconds BlockedFlash{150};

// Return and the keypad's Enter become the same game key. A key without a game meaning gives
// nullopt, and eventFilter then lets Qt handle it as usual.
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

// Buttons beyond the three give nullopt, which CanvasPress ignores without starting a drag or a
// command.
std::optional<MouseButton> GameButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

}  // namespace

// Without dialogs from the caller the window makes its own QtDialogs. The lambdas among the
// initialisers look up view1_ and canvas_ when they are called, so the presenter can be built here
// although BuildMenus makes view1_ later.
TMainForm::TMainForm(std::unique_ptr<Dialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this, InstalledPackFolder())),
      canvas_(new BoardCanvas(this)),
      statusBar_(new StatusPanels(this)),
      hintMark_(new HintMark(canvas_)),
      cursorMark_(new CursorMark(canvas_)),
      escapeMark_(new EscapePathMark(canvas_,
                                     [this](Cell cell) {
                                         // Worked out anew at each call, so a path that is placed
                                         // again after a zoom or a resize lands on the cells at
                                         // the new scale.
                                         return canvas_->Scale().ToLogical(
                                             QRect(CellCorner(cell), QSize(CellPitch, CellPitch)));
                                     })),
      painter_(canvas_->Image(), classicTheme_),
      presenter_(
          painter_, *canvas_, [this] { return view1_->Animation(); }, [this] { ShowPainted(); }),
      palette_(*canvas_, painter_, [this](EditTool tool) { ChooseTool(tool); }) {
    setWindowTitle(GameTitle());
    setWindowIcon(QPixmap::fromImage(ApplicationIcon()));
    setFont(WindowFont());
    move(InitialPosition);

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch of 1 gives the canvas the spare height; the feedback line and the status bar
    // have no stretch of their own.
    layout->addWidget(canvas_, 1);
    layout->addWidget(&palette_.FeedbackLine());
    layout->addWidget(statusBar_);
    setCentralWidget(client);
    canvas_->SetPressHandler([this](Qt::MouseButton button, QPoint pixel) { CanvasPress(button, pixel); });
    canvas_->SetMoveHandler([this](QPoint pixel) { CanvasMove(pixel); });
    canvas_->SetReleaseHandler([this](Qt::MouseButton button, QPoint pixel) { CanvasRelease(button, pixel); });
    // door_ is still empty when this handler is set. It is read when the ratio changes, so no such
    // change may be reported before door_ is made below.
    canvas_->SetRatioChangeHandler([this] { door_->Redraw(); });
    canvas_->SetViewChangeHandler([this] { BoardViewChanged(); });
    connect(&palette_.OKButton(), &QPushButton::clicked, this, &TMainForm::OKButtonClick);
    // From here to door_ each object takes references to earlier ones: speech_ reads the journey's
    // notice, review_ needs speech_, and door_ needs the journey, the speech and the player.
    // Moving one up would dereference an empty pointer.
    journey_ = std::make_unique<Journey>(*this, *canvas_, game_, *dialogs_);
    journey_->Notice().SetKeepClear(
        [this] { return PieceAreas(game_.Play().Board(), game_.Play().Dims(), canvas_->Scale()); });
    // A notice that is no longer showing gives an empty string, so old text is not passed on as if
    // it were still over the board.
    speech_ = std::make_unique<BoardSpeech>(
        *canvas_, game_, [this] { return journey_->Notice().Showing() ? journey_->Notice().text() : QString(); });
    review_ = std::make_unique<BoardReview>(*canvas_, game_, *speech_);
    player_ = std::make_unique<OutcomePlayer>(game_, presenter_, *dialogs_, gate_, static_cast<OutcomeScreen&>(*this));
    door_ = std::make_unique<CommandDoor>(gate_, game_, *journey_, *speech_, *player_);
    // Made before BuildMenus, which takes the recent files' menu from it and inserts it into the
    // menu bar.
    levelsMenu_ = new LevelsMenu(*this, LevelsCommands{
                                            .levelsWindow = [this] { LevelsWindow1Click(); },
                                            .continueJourney = [this] { Continue1Click(); },
                                            .next = [this] { NextLabyrinth1Click(); },
                                            .previous = [this] { PreviousLabyrinth1Click(); },
                                            .undo = [this] { UndoMove1Click(); },
                                            .redo = [this] { RedoMove1Click(); },
                                            .restart = [this] { Restart1Click(); },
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
                                            .showEscape = [this] { ShowEscape1Click(); },
                                            .testFromHere = [this] { TestFromHere1Click(); },
                                        });
    connect(journey_.get(), &Journey::FilesChanged, this, [this] {
        levelsMenu_->Refresh(journey_->HasCurrentFile(), journey_->Recent().Files());
        setWindowTitle(journey_->WindowTitle());
    });
    connect(journey_.get(), &Journey::StarsWon, this, [this] { player_->Sound().Play(SoundCue::Star); });
    connect(&journey_->Levels(), &LevelsWindow::OpenRequested, this,
            [this](const QString& path) { door_->Open([path] { return std::optional(path); }); });
    BuildMenus();
    // Both this and the next line follow BuildMenus: the sizing takes a reference to *view1_,
    // which is made there.
    place_ = new RememberedPlace(*this, journey_->Settings());
    sizing_ = std::make_unique<WindowSizing>(*this, *canvas_, palette_, *view1_);
    connect(view1_, &ViewMenu::ThemeChosen, this, [this] {
        door_->Window([this] { ApplyTheme(); });
        door_->Redraw();
    });
    ApplyTheme();
    // Installed on the application, so the filter sees events for every widget; eventFilter itself
    // narrows them to this window's keys.
    qApp->installEventFilter(this);
    new MenuBarSteps(*menuBar());
    // A replay's count shows while it runs; then the player's own again.
    gate_.SetAfterEach([this] {
        statusBar_->EndShowingForNow();
        // Any command may add or use up an editing step, so the two items are set here once for
        // all commands instead of in each of them.
        levelsMenu_->EnableEditSteps(game_.Editing().CanUndo(), game_.Editing().CanRedo());
        ShowCursor();
        lostWay_->AfterCommand();
        review_->Follow();
    });

    // F10 opens the first menu; Alt and a title's underlined letter open that menu.
    connect(new QShortcut(FirstMenuKey, this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });

    // Start comes after the theme, the sizing and the menus, since the window's answers to the
    // game, such as ShowWholeBoard, use all three.
    RunGame(&Game::Start);
    sizeForm_ = new TSizeForm(this, game_, [this](int rows, int cols, SizeUse use) { SizeChosen(rows, cols, use); });
    aboutForm_ = new TAboutForm(this);
    randomForm_ =
        new RandomLabyrinthForm(this, [this](const GeneratedLabyrinth& found, RandomLabyrinthForm::OpenFor use) {
            // The lambda holds its own copy of the labyrinth, so it does not depend on the form's
            // reference if the door runs the command later.
            door_->Run([this, found] { return game_.OpenGeneratedLabyrinth(found.board, found.dims, found.solution); });
            if (use == RandomLabyrinthForm::OpenFor::Editing) RunGame(&Game::Edit1Click);
            // What was made, in the words of the Levels window and the editor.
            if (const auto rating = found.analysis.rating) {
                // Without a rating nothing is told. tr fills %n with the number of moves and picks
                // the plural form by it; arg then puts the rating's words in place of %1.
                door_->Window([this, found, rating] {
                    journey_->Tell(tr("A new labyrinth, rated %1: its shortest escape takes %n moves.", nullptr,
                                      found.solution.CountMoves())
                                       .arg(MessageText(RatingMessage(*rating))));
                });
            }
        });
    randomForm_->SetPreview([this](const Lattice* board, Dimensions dims) { PreviewBoard(board, dims); });
    journey_->Welcome();
}

// Taken off before the members are destroyed: a key event during the teardown would otherwise
// reach eventFilter while door_ or gate_ is already gone.
TMainForm::~TMainForm() { qApp->removeEventFilter(this); }

// The About item is added early because the Levels, Editor and View menus are placed relative to
// it. player_ and door_ must exist by now, as the sound switch and the code menu take references
// to them.
void TMainForm::BuildMenus() {
    fileOptions_ = new FileOptionsMenu(*menuBar(), levelsMenu_->RecentMenu(),
                                       FileOptionsCommands{
                                           .newLabyrinth = [this] { New1Click(); },
                                           .open = [this] { Open1Click(); },
                                           .save = [this] { Save1Click(); },
                                           .exit = [this] { Exit1Click(); },
                                           .size = [this] { Size1Click(); },
                                           .edit = [this] { Edit1Click(); },
                                           .reset = [this] { Reset1Click(); },
                                           .showSolution = [this] { ShowSolution1Click(); },
                                       });
    labyrinthCode_ = new LabyrinthCodeMenu(fileOptions_->File(), *door_, game_,
                                           [this](const QString& text) { journey_->Tell(text); });

    about1_ = menuBar()->addAction(tr("&About"));
    connect(about1_, &QAction::triggered, this, &TMainForm::About1Click);
    levelsMenu_->InsertInto(*menuBar(), about1_);
    editorMenu_->InsertInto(*menuBar(), about1_);
    // sizing_ does not exist yet when this callback is handed over; it is looked up when a choice
    // is made. The redraw follows as a step of its own, after the new zoom has been applied.
    view1_ = new ViewMenu(*menuBar(), about1_, journey_->Settings(), [this] {
        door_->Window([this] { sizing_->ZoomChosen(); });
        door_->Redraw();
    });
    QMenu& view = view1_->Menu();
    view.addSeparator();
    QAction* describe = view.addAction(tr("&Describe the Board"));
    describe->setShortcut(DescribeBoardKey);
    connect(describe, &QAction::triggered, this, &TMainForm::DescribeBoard1Click);
    QAction* walls = view.addAction(tr("&Walls Around the Hero"));
    walls->setShortcut(WallsAroundHeroKey);
    connect(walls, &QAction::triggered, this, &TMainForm::WallsAroundHero1Click);
    lostWay_ = new LostWayWarning(view, journey_->Settings(), game_,
                                  [this](const std::function<void()>& command) { door_->Window(command); });
    sound1_ = new SoundSwitch(view, journey_->Settings(), player_->Sound());
    view.addSeparator();
    const std::tuple<QString, QKeySequence, void (BoardReview::*)()> looks[] = {
        {tr("Review Cursor to the &Hero"), ReviewHeroKey, &BoardReview::ToHero},
        {tr("Review Cursor to the &Monster"), ReviewMonsterKey, &BoardReview::ToMonster},
        {tr("Review Cursor to the E&xit"), ReviewExitKey, &BoardReview::ToExit},
    };
    for (const auto& [caption, key, look] : looks) {
        QAction* item = view.addAction(caption);
        item->setShortcut(key);
        // look = look copies the member pointer into the lambda. The name is otherwise a reference
        // into the local table, which is gone once BuildMenus returns, while the menu item lives
        // on.
        connect(item, &QAction::triggered, this,
                [this, look = look] { door_->Window([this, look] { (review_.get()->*look)(); }); });
    }
}

// The order counts: the window is fitted to the board's size first, the image's scale then follows
// from the fitted canvas, and the board is painted last, at that scale.
void TMainForm::ShowWholeBoard() {
    sizing_->Fit(game_.Play().Dims(), game_.Play().Mode());
    if (centreAtStart_) CentreOnScreen(*this);
    sizing_->FitImageScale(*theme_, painter_);
    presenter_.ShowBoard(game_.Play().Board(), game_.Play().Dims(), game_.Play().Mode() == ModeEdit);
    PaintWholeBoard();
}

// The palette is placed before the frame goes round the selected tool, and both come after the
// repaint so that the board's painting does not cover them.
void TMainForm::PaintWholeBoard() {
    presenter_.Repaint();
    palette_.Place(game_.Play().Dims(), game_.Play().Mode() == ModeEdit);
    FrameSelectedTool();
    ShowPainted();
    RefreshMenus();
}

void TMainForm::RefreshMenus() {
    const bool editing = game_.Play().Mode() == ModeEdit;
    fileOptions_->FollowMode(editing);
    levelsMenu_->ShowEditing(editing);
    editorMenu_->Refresh(editing, game_.Editing().Testing());
}

// Sets colours and themes but repaints nothing, so callers that change a board already on the
// screen ask the door for a redraw afterwards. The smooth colours are set even under Classic,
// before any theme is handed to the painter.
void TMainForm::ApplyTheme() {
    const bool smooth = view1_->Theme() == ThemeName::Smooth;
    const auto portal = portal_ ? portal_->ColourScheme() : std::nullopt;
    const bool dark =
        DrawsDark(view1_->Colours(), ReadDesktopColours(palette().color(QPalette::Window), readGnome_, portal));
    smoothTheme_.SetColours(dark ? DarkColours() : LightColours());
    // Classic's pixels are the original's unless the player asks for dark.
    const bool darkClassic = view1_->Colours() == ColourScheme::Dark;
    // Smooth wins whatever the colours. Under Classic only an explicit choice of Dark counts: with
    // the colours left to a dark desktop, dark may be true above and yet classicTheme_ is taken.
    theme_ = smooth ? static_cast<const BoardTheme*>(&smoothTheme_) : darkClassic ? &darkClassicTheme_ : &classicTheme_;
    canvas_->SetFitting(theme_->Fitting(), theme_->Surround());
    painter_.SetTheme(*theme_, canvas_->ImageScale());
    const SmoothColours& colours = smoothTheme_.Colours();
    hintMark_->SetSmooth(smooth ? std::optional(colours.accent) : std::nullopt);
    cursorMark_->SetColour(smooth ? colours.accent : QColor(Qt::blue));
    escapeMark_->SetColour(smooth ? colours.accent : QColor(0x00, 0x80, 0x00));
    review_->Mark().SetColour(smooth ? colours.accent : QColor(Qt::blue));
    journey_->Notice().SetSmooth(smooth ? std::optional(std::pair(colours.note, colours.noteText)) : std::nullopt);
    sizing_->FitImageScale(*theme_, painter_);
}

// A null portal is allowed: ApplyTheme then passes no colour scheme from it. Storing a new portal
// destroys the previous one, and its connection goes with it.
void TMainForm::FollowPortal(std::unique_ptr<AppearancePortal> portal) {
    portal_ = std::move(portal);
    if (!portal_) return;
    connect(portal_.get(), &AppearancePortal::Changed, this, [this] {
        door_->Window([this] { ApplyTheme(); });
        door_->Redraw();
    });
}

// The hint is dropped, while the cursor, the escape path and the review mark move to their cells'
// new places. If the image's scale changed too, the whole board is painted again, which also
// places the palette.
void TMainForm::BoardViewChanged() {
    hintMark_->hide();
    ShowCursor();
    escapeMark_->Follow();
    review_->Follow();
    // Between two frames of a slide too: the next frame draws the sliding piece again.
    if (sizing_->FitImageScale(*theme_, painter_)) return PaintWholeBoard();
    // Reached when the image keeps its scale: its pixels still serve, and just the palette's
    // widgets have to move.
    palette_.Place(game_.Play().Dims(), game_.Play().Mode() == ModeEdit);
}

void TMainForm::FrameSelectedTool() {
    if (game_.Play().Mode() != ModeEdit) return;
    palette_.Paint(game_.Play().Dims(), game_.Editing().Tool());
    ShowPainted();
}

// The frame is drawn within the same command as the selection, so the two cannot be parted by
// another command. The empty Outcome leaves the player nothing to show.
void TMainForm::ChooseTool(EditTool tool) {
    door_->Run([this, tool] {
        game_.SelectTool(tool);
        FrameSelectedTool();
        return Outcome{};
    });
}

void TMainForm::ShowHint(Cell cell) {
    hintMark_->setAccessibleDescription(speech_->HintText(cell));
    // CellCorner and CellPitch are in the board image's own pixels; ToLogical turns them into the
    // widget coordinates in which the mark is placed.
    hintMark_->Mark(canvas_->Scale().ToLogical(QRect(CellCorner(cell), QSize(CellPitch, CellPitch))));
    journey_->NoteHint();
}

void TMainForm::ShowNotice(const Message& text) { journey_->Tell(MessageText(text)); }

void TMainForm::ShowMessage(MessageBox box, const Message& text) {
    const std::string shown = MessageText(text).toStdString();
    if (box == MessageBox::Error) return dialogs_->ShowError(shown);
    dialogs_->ShowMessage(shown);
}

void TMainForm::LabyrinthWritten(const std::string& fileName) { journey_->LabyrinthWritten(FileNameText(fileName)); }

void TMainForm::LabyrinthBegun(const std::string& fileName) {
    journey_->LabyrinthBegun(FileNameText(fileName));
    // A labyrinth to draw has no game to take up.
    if (game_.Play().Mode() == ModeEdit) return;
    // Through the door, right after the command that began the labyrinth.
    if (const auto left = journey_->LeftGameHere()) {
        door_->Run([this, left = *left] {
            Outcome resumed = game_.ResumeMoves(left.moves);
            // Counted after ResumeMoves, so the number comes from the history as it now stands and
            // not from the stored record.
            journey_->Resumed(game_.Play().History().CountMoves(), left.helped);
            return resumed;
        });
    }
}

// The journey decides (PlanStart); the window carries it out.
void TMainForm::StartUp(const std::optional<std::string>& fileName) {
    const StartPlan plan = journey_->AtStart(fileName.has_value(), view1_->ReopenLast());
    // Chosen before show(), so that the window first appears at the size this zoom gives it.
    if (plan.zoomToFitScreen) view1_->Choose(sizing_->FirstStartZoomFor(game_.Play().Dims(), game_.Play().Mode()));
    show();
    // The flag stays set until the window is first active, so a board shown before then centres
    // the window again for its new size. changeEvent centres it one last time and clears the flag.
    centreAtStart_ = plan.centreOnScreen;
    if (centreAtStart_) CentreOnScreen(*this);
    OpenAtStart(plan.opening, fileName);
    // Once the start's labyrinth has sized the window.
    door_->Window([this] { place_->Restore(); });
}

// NamedFile reads fileName without a test, so the plan may give it only when a name was passed;
// StartUp tells the plan whether there was one.
void TMainForm::OpenAtStart(StartOpening opening, const std::optional<std::string>& fileName) {
    switch (opening) {
    case StartOpening::NamedFile: return OpenLabyrinthFile(*fileName);
    case StartOpening::LevelsWindow: return door_->Window([this] { journey_->OpenLevelsWindow(WindowSpot::Beside); });
    case StartOpening::LastLabyrinth: return door_->Open([this] { return journey_->LabyrinthToReopen(); });
    case StartOpening::Nothing: return;
    }
}

void TMainForm::ReplayStarted() { journey_->Tell(tr("Replaying: Esc stops it.")); }

// The replay's moves become the player's: a help, as the escape from here is.
void TMainForm::ReplayStopped() {
    journey_->NoteHelpTaken();
    journey_->Tell(tr("Replay stopped: %1 plays the next move, Enter starts again.")
                       .arg(RedoMoveKeys.constFirst().toString(QKeySequence::NativeText)));
}

void TMainForm::ReplayFinished() { journey_->Tell(tr("The replay is over. Enter starts again.")); }

// A board without a hero (the empty first one) has nothing to tell of. A wall or the monster may stand in the way.
void TMainForm::MoveBlocked() {
    if (const auto hero = FindPieces(game_.Play().Board(), game_.Play().Dims(), ScanArea::WholeGrid).hero) {
        journey_->Tell(tr("The hero cannot go that way."));
        hintMark_->Flash(canvas_->Scale().ToLogical(QRect(CellCorner(*hero), QSize(CellPitch, CellPitch))),
                         BlockedFlash);
    }
}

void TMainForm::ShowReplayProgress(int movesMade) {
    // Laid over the game's own count, which stays stored in the panel and returns when the gate's
    // callback ends the temporary texts.
    statusBar_->ShowForNow(StatusPanel::Moves, QLocale().toString(movesMade));
}

// Hides the hint's mark as well, so a hint must be shown after the painting of its command;
// painting later would take it away at once.
void TMainForm::ShowPainted() {
    hintMark_->hide();
    canvas_->ShowLater(painter_.TakeDirty());
}

void TMainForm::ShowPanel(StatusPanel panel, const Message& text) { statusBar_->SetText(panel, MessageText(text)); }

// Every item other than Show Solution is treated as Save, so a new MenuItem needs a branch of its
// own here.
void TMainForm::EnableMenuItem(MenuItem item, bool enabled) {
    if (item == MenuItem::ShowSolution1) return fileOptions_->EnableShowSolution(enabled);
    fileOptions_->EnableSave(enabled, game_.Play().Mode() == ModeEdit);
}

void TMainForm::ShowVerdictChanged() {
    // Many changes in one go make one update: the first sets the flag and starts the timer, and
    // the others return here. Three changes within a command thus cost one verdict.
    if (std::exchange(verdictPending_, true)) return;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the verdict is shown, so a change reported during that work starts a new
        // timer instead of being lost. The verdict is worked out now, from the board as it stands
        // after all the changes.
        verdictPending_ = false;
        ShowVerdict(MessageText(game_.EditVerdict()));
    });
}

void TMainForm::ShowVerdict(const QString& text) {
    const Dimensions dims = game_.Play().Dims();
    const bool editing = game_.Play().Mode() == ModeEdit;
    // The text is handed over in play as well, but the window is fitted again only while editing.
    // The palette is placed after the fit because its position depends on the new size.
    if (palette_.SetFeedback(dims, editing, text) && editing) {
        sizing_->Fit(dims, game_.Play().Mode());
        palette_.Place(dims, editing);
    }
}

std::optional<EditTool> TMainForm::PaletteToolAt(QPoint pixel) const {
    if (game_.Play().Mode() != ModeEdit) return std::nullopt;
    return palette_.ToolAt(game_.Play().Dims(), pixel);
}

void TMainForm::CanvasPress(Qt::MouseButton button, QPoint pixel) {
    hintMark_->hide();
    // A palette picture takes its own presses; only a left click on it selects the tool.
    if (PaletteToolAt(pixel)) {
        // A press just remembers the tool; the choice is made at the release. Other buttons on a
        // picture end here too, so they do not act on the board beneath.
        if (button == Qt::LeftButton) pressedTool_ = PaletteToolAt(pixel);
        return;
    }
    const auto gameButton = GameButton(button);
    if (!gameButton) return;
    // Set in Edit mode alone, so CanvasMove passes nothing on while playing and moving the mouse
    // there starts no commands.
    boardPressed_ = game_.Play().Mode() == ModeEdit;
    FormMouseDown(*gameButton, pixel.x(), pixel.y());
}

void TMainForm::CanvasMove(QPoint pixel) {
    if (!boardPressed_) return;
    door_->Live([this, pixel] { return game_.FormMouseMove(pixel.x(), pixel.y()); });
}

// The release of any button ends a drag on the board. The flag is cleared before the door is
// called, so moves that arrive meanwhile are no longer part of the drag.
void TMainForm::CanvasRelease(Qt::MouseButton button, QPoint pixel) {
    if (std::exchange(boardPressed_, false)) {
        door_->Live([this] {
            game_.FormMouseUp();
            return Outcome{};
        });
    }
    // Any release forgets the pressed tool. It is chosen only if the left button comes up over the
    // same picture: pressed on one and released on another, or off the palette, nothing changes.
    const auto pressed = std::exchange(pressedTool_, std::nullopt);
    if (button == Qt::LeftButton && pressed && PaletteToolAt(pixel) == pressed) ChooseTool(*pressed);
}

// In play the menu item goes the way of the Backspace key, so both share one path through speech
// and door. While editing, it takes back a step of the drawing instead.
void TMainForm::UndoMove1Click() {
    if (game_.Play().Mode() == ModeEdit) return RunGame(&Game::UndoEdit);
    FormKeyDown(Key::Backspace);
}

// While editing, Enter is OK; the menu's Restart plays the edited board from its start, as Reset does.
void TMainForm::Restart1Click() {
    if (game_.Play().Mode() == ModeEdit) return Reset1Click();
    FormKeyDown(Key::Enter);
}

void TMainForm::RedoMove1Click() {
    if (game_.Play().Mode() == ModeEdit) return RunGame(&Game::RedoEdit);
    door_->Live([this] { return game_.RedoMove(); });
}

void TMainForm::EscapeFromHere1Click() {
    door_->Helped([this] { return game_.PlayEscapeFromHere(); });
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
    door_->Window([this] {
        // Given the present theme before the box is opened, so its pictures match the board even
        // if the theme has changed since it was last shown.
        journey_->HowToPlayBox().ShowPieces(view1_->Theme());
        journey_->ShowHowToPlay();
    });
}

void TMainForm::DescribeBoard1Click() {
    door_->Window([this] {
        // Taken once and used twice, so the notice on the screen and the spoken words are the
        // same.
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
    door_->Replace(Opening([this] {
        const Dimensions dims = game_.Play().Dims();
        // The form is offered two fewer rows and columns than the board has: a board of 12 by 22
        // comes up as 10 by 20.
        randomForm_->OfferSize(dims.rowCount - 2, dims.colCount - 2);
        randomForm_->open();
        PlaceWindow(*randomForm_, *this, WindowSpot::Over);
    }));
}

void TMainForm::Test1Click() {
    RunGame(&Game::TestLabyrinth);
    TellTesting();
}

void TMainForm::TestFromHere1Click() {
    RunGame(&Game::TestFromHere);
    TellTesting();
}

void TMainForm::ShowEscape(const std::vector<Cell>& heroPath) { escapeMark_->ShowPath(heroPath); }

// Shows a board without making it the game's. A null board ends the preview: the game's board is
// drawn again, and the escape path returns if it has any cells.
void TMainForm::PreviewBoard(const Lattice* board, Dimensions dims) {
    if (!board) {
        door_->Redraw();
        return door_->Window([this] { escapeMark_->setVisible(!escapeMark_->Path().empty()); });
    }
    // The board is copied into the command, so the caller's pointer need not stay valid after this
    // call. It is fitted and drawn as a board in play, even when the game behind it is in Edit
    // mode.
    door_->Window([this, shown = *board, dims] {
        hintMark_->hide();
        escapeMark_->hide();
        sizing_->Fit(dims, ModePlay);
        sizing_->FitImageScale(*theme_, painter_);
        presenter_.ShowBoard(shown, dims, false);
        presenter_.Repaint();
        ShowPainted();
    });
}

void TMainForm::TellTesting() {
    door_->Window([this] {
        // Asked inside the door, after the test command: if the game did not go into testing, or
        // has just left it, nothing is told.
        if (game_.Editing().Testing()) {
            journey_->Tell(tr("Testing: %1 goes back to editing.").arg(TestKey.toString(QKeySequence::NativeText)));
        }
    });
}

// Three ways out: keeping the labyrinth resizes it; a new one from a dialog opened to keep it goes
// through Replace; a new one from a dialog opened for that purpose is started directly, without a
// second question.
void TMainForm::SizeChosen(int rows, int cols, SizeUse use) {
    if (use == SizeUse::KeepLabyrinth) return RunGame(&Game::ResizeLabyrinth, rows, cols);
    const auto startNew = [this, rows, cols] { return game_.StartNewLabyrinth(rows, cols); };
    // Opened to keep the labyrinth, the dialog came before the question about unsaved edits.
    if (sizeForm_->OpenedFor() == SizeUse::KeepLabyrinth) return door_->Replace(startNew);
    door_->Run(startNew);
}

void TMainForm::FormKeyDown(Key key, bool autoRepeat) {
    door_->Live(
        [this, key] {
            // Asked before the game acts, because the request is read from the state in which the
            // key was pressed; the key itself may change the mode or the board. FormMouseDown
            // keeps the same order.
            speech_->Ask(RequestOfKey(key, game_.Play()));
            return game_.FormKeyDown(key);
        },
        autoRepeat);
}

void TMainForm::FormMouseDown(MouseButton button, int x, int y) {
    door_->Live([this, button, x, y] {
        speech_->Ask(RequestOfPress(button, game_.Play()));
        return game_.FormMouseDown(button, x, y);
    });
}

// Shown from the first key of the editor's on, until editing ends: a mouse user's board stays as drawn.
void TMainForm::ShowCursor() {
    // Leaving Edit mode forgets the keyboard, so the next editing session starts without a cursor
    // until an editor key is pressed again.
    if (game_.Play().Mode() != ModeEdit) keyboardEditing_ = false;
    if (!keyboardEditing_) return cursorMark_->hide();
    const Lattice& board = game_.Play().Board();
    const Cell cell = game_.Editing().Cursor(board, game_.Play().Dims());
    cursorMark_->Mark(canvas_->Scale().ToLogical(QRect(CellCorner(cell), QSize(CellPitch, CellPitch))),
                      MessageText(DescribeCell(game_.Play(), cell)));
}

// False means that the key was not taken, and eventFilter goes on to try its other meanings. True
// stops it there, even if the command changes nothing.
bool TMainForm::EditorKey(const QKeyEvent& event) {
    if (game_.Play().Mode() != ModeEdit) return false;
    const auto command = EditorKeyCommand(game_, event.key(), event.modifiers());
    if (!command) return false;
    // Set before the command runs, since the gate's callback calls ShowCursor afterwards; set
    // later, the first key would leave the cursor hidden.
    keyboardEditing_ = true;
    door_->Live(*command, event.isAutoRepeat());
    return true;
}

// Tries a key's meanings in a fixed order: editor key or shortcut by place, editor key, stop
// request, review step, game key. Returning true swallows the event, false lets Qt deliver it. An
// earlier meaning hides a later one, so the order is part of the behaviour.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
    if (event->type() != QEvent::KeyPress && !shortcutOverride) return false;
    // Keys reach the board whichever of the window's widgets has the focus; an open menu is a window of its own.
    auto* widget = qobject_cast<QWidget*>(watched);
    // A disabled window takes no keys for the board, and widgets of other windows keep theirs,
    // dialogs included.
    if (!widget || widget->window() != this || !isEnabled()) return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    // In Edit mode the editor's keys come before the menus' (H is Hint's key in play).
    if (shortcutOverride) {
        // The command is looked up here but not run. With a menu open or the focus in the menu
        // bar, the letters stay with the menus.
        const bool editorKey = game_.Play().Mode() == ModeEdit && !QApplication::activePopupWidget() &&
                               !qobject_cast<QMenuBar*>(widget) &&
                               EditorKeyCommand(game_, keyEvent->key(), keyEvent->modifiers());
        // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it makes the key
        // arrive as an ordinary KeyPress, which comes back through this filter and is carried out
        // then.
        if (editorKey) event->accept();
        return false;
    }
    // Under a layout whose letters are not Latin, a letter's key by its place: its shortcut, or the editor's key.
    if (const auto latin = LatinKeyOf(*keyEvent)) {
        // The keypad flag is dropped because a shortcut's key sequence does not carry it, and the
        // comparison would fail.
        const Qt::KeyboardModifiers held = keyEvent->modifiers() & ~Qt::KeypadModifier;
        const QKeyEvent asLatin(QEvent::KeyPress, *latin, held, keyEvent->text(), keyEvent->isAutoRepeat());
        // The editor comes before the shortcuts here too, as in the override above. If neither
        // takes the Latin key, the original event goes on through the checks below.
        if (!qobject_cast<QMenuBar*>(widget) && EditorKey(asLatin)) return true;
        if (TriggerShortcut(QKeySequence(held | *latin))) return true;
    }
    // A palette picture or OK with the focus takes its Space.
    if (keyEvent->key() == Qt::Key_Space && qobject_cast<QAbstractButton*>(widget)) return false;
    if (!qobject_cast<QMenuBar*>(widget) && EditorKey(*keyEvent)) {
        hintMark_->hide();
        return true;
    }
    // The hint's mark goes at the next input.
    hintMark_->hide();
    // Escape during a command is a request to stop it, which only a replay heeds; no command waits for it.
    if (keyEvent->key() == Qt::Key_Escape && gate_.Busy()) {
        gate_.RequestStop();
        return true;
    }
    // Alt and an arrow looks along the board; the hero stays.
    if (const auto step = BoardReview::StepOfKey(*keyEvent); step && game_.Play().Mode() != ModeEdit) {
        door_->Window([this, step = *step] { review_->Step(step); });
        return true;
    }
    const auto key = GameKey(keyEvent->key());
    if (!key) return false;
    // After Alt, or Escape from a menu, the menu bar holds the focus; outside Edit mode the board takes it back.
    // An open menu hands Left and Right on to the bar, to step to the next menu.
    if (qobject_cast<QMenuBar*>(widget)) {
        // While editing or with a menu open, the bar keeps its arrows and Enter. Otherwise the
        // focus goes to the canvas and the same key still acts on the board, so no key press is
        // lost.
        if (game_.Play().Mode() == ModeEdit || QApplication::activePopupWidget()) return false;
        canvas_->setFocus();
    }
    FormKeyDown(*key, keyEvent->isAutoRepeat());
    return true;
}

// Searches the window's actions at any depth and triggers the first enabled one that has the key.
// Disabled ones are passed over, so a key whose actions are all disabled gives false and stays
// free for other uses.
bool TMainForm::TriggerShortcut(const QKeySequence& key) {
    for (QAction* action : findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(key)) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// Qt may send change events while the constructor is still running. view1_ is made after door_, so
// the test of view1_ for a palette change also ensures that there is a door to call.
void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A light or a dark desktop.
    if (event->type() == QEvent::PaletteChange && view1_) {
        door_->Window([this] { ApplyTheme(); });
        door_->Redraw();
    }
    // Not a command of the player's: a note over the board stays.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        door_->Redraw();
        // The window manager's frame is known now, and the window has its size for it.
        door_->Window([this] {
            // The exchange makes this happen at the first activation only; later ones leave the
            // window where the player has put it.
            if (std::exchange(centreAtStart_, false)) CentreOnScreen(*this);
        });
    }
}

// Handles three cases. A disabled window refuses to close. With a command running, the close is
// refused for now and handed to the door, whose callback sets closing_ and calls close() again;
// that second event passes without another question. With nothing running, the answer is known at
// once.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (!isEnabled()) return event->ignore();
    if (std::exchange(closing_, false)) return QMainWindow::closeEvent(event);
    if (gate_.Busy()) {
        event->ignore();
        return door_->Close([this] {
            closing_ = true;
            close();
        });
    }
    // With no command running, the question is asked and answered before the door returns.
    bool settled = false;
    // The lambda refers to a local variable, which works because the door answers before it
    // returns here. The busy case above must use the member closing_, since its callback can run
    // after this function has ended.
    door_->Close([&settled] { settled = true; });
    if (!settled) return event->ignore();
    QMainWindow::closeEvent(event);
}

}  // namespace vg::ui
