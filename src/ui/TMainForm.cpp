// Qt events are translated into the game's keys, buttons and client pixels; the game decides by mode.
#include "TMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "Fonts.h"
#include "FrameDelay.h"
#include "Pictures.h"
#include "QtDialogs.h"
#include "SpriteSlide.h"

namespace vg::ui {

namespace {

constexpr int PaletteRowHeight = 20;
const QPoint InitialPosition(289, 114);

// One clickable picture of the palette row. left is in client pixels, and picture is a pointer to
// member, so the table can be constexpr while the image itself is reached through BoardPictures()
// at drawing time.
struct PaletteEntry {
    EditTool tool;
    int left;
    QImage Pictures::* picture;
};

// From the left: exit, monster, hero.
constexpr std::array<PaletteEntry, 3> Palette{{
    {ToolExit, 1, &Pictures::ImExit},
    {ToolMonster, 21, &Pictures::ImMH},
    {ToolHero, 41, &Pictures::ImT},
}};

// The row starts on the last pixel line counted in the board's height (CellPitch * rowCount + 2),
// so its 20 pixels leave one free line at the bottom of the client area.
int PaletteTop(Dimensions dims) { return CellPitch * dims.rowCount + 1; }

// The board with the walls of its outermost lines, and the palette row below it in Edit mode.
QSize ClientSize(Dimensions dims, GameMode mode) {
    const int boardHeight = CellPitch * dims.rowCount + 2;
    return {CellPitch * dims.colCount + 2, boardHeight + (mode == ModeEdit ? PaletteRowHeight : 0)};
}

// An empty result makes eventFilter leave the key to Qt. Return and the keypad's Enter count as
// the same key.
std::optional<Key> GameKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Return: case Qt::Key_Enter: return Key::Enter;
    default: return std::nullopt;
    }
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

// painter_ is built from canvas_->Image(), so canvas_ must stay declared before it in the class.
TMainForm::TMainForm(std::unique_ptr<Dialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this)),
      canvas_(new BoardCanvas(this)),
      statusBar_(new StatusPanels(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), canvas_)),
      feedback_(new EditFeedbackLabel(canvas_)),
      painter_(canvas_->Image(), BoardPictures()) {
    setWindowTitle(QStringLiteral("Vantor and Grusvald"));
    setWindowIcon(QPixmap::fromImage(ApplicationIcon()));
    setFont(WindowFont());
    move(InitialPosition);

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(statusBar_);
    setCentralWidget(client);
    canvas_->SetPressHandler([this](Qt::MouseButton button, QPoint pixel) { CanvasPress(button, pixel); });
    canvas_->SetReleaseHandler([this](Qt::MouseButton button, QPoint pixel) { CanvasRelease(button, pixel); });
    // A click on OK leaves the keyboard focus where it was.
    okButton_->setFocusPolicy(Qt::NoFocus);
    okButton_->hide();
    feedback_->hide();
    connect(okButton_, &QPushButton::clicked, this, &TMainForm::OKButtonClick);
    BuildMenus();
    qApp->installEventFilter(this);

    // Comes after BuildMenus because EnableMenuItem, one of the calls the game can make on its
    // window, dereferences actions that are null until the menus exist.
    game_.Start();
    sizeForm_ = new TSizeForm(this, game_);
    aboutForm_ = new TAboutForm(this);
    randomForm_ = new RandomLabyrinthForm(this, game_);
}

// The body runs before the members are destroyed, so no event sent during teardown reaches
// eventFilter, which uses game_.
TMainForm::~TMainForm() { qApp->removeEventFilter(this); }

void TMainForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    connect(file->addAction(QStringLiteral("New")), &QAction::triggered, this, &TMainForm::New1Click);
    connect(file->addAction(QStringLiteral("Open")), &QAction::triggered, this, &TMainForm::Open1Click);
    save1_ = file->addAction(QStringLiteral("Save"));
    connect(save1_, &QAction::triggered, this, &TMainForm::Save1Click);
    connect(file->addAction(QStringLiteral("Exit")), &QAction::triggered, this, &TMainForm::Exit1Click);

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    connect(options->addAction(QStringLiteral("Size")), &QAction::triggered, this, &TMainForm::Size1Click);
    connect(options->addAction(QStringLiteral("Edit")), &QAction::triggered, this, &TMainForm::Edit1Click);
    connect(options->addAction(QStringLiteral("Reset")), &QAction::triggered, this, &TMainForm::Reset1Click);
    // Kept in a member, like save1_, because EnableMenuItem switches it on and off later.
    showSolution1_ = options->addAction(QStringLiteral("Show Solution"));
    connect(showSolution1_, &QAction::triggered, this, &TMainForm::ShowSolution1Click);

    about1_ = menuBar()->addAction(QStringLiteral("About"));
    connect(about1_, &QAction::triggered, this, &TMainForm::About1Click);
    levels_ = new QMenu(QStringLiteral("Levels"), this);
    // Inserted before About, which must therefore already be on the bar; the order becomes File,
    // Options, Levels, About.
    menuBar()->insertMenu(about1_, levels_);
    AddEditorLevelItems();
}

void TMainForm::RedrawBoard() {
    SetWindowSize();
    painter_.PaintBoard(game_.Play().Board(), game_.Play().Dims());
    PaintPaletteRow();
    FrameSelectedTool();
    // Needed outside Edit mode, where FrameSelectedTool returns before showing anything.
    ShowPainted();
}

void TMainForm::SetWindowSize() {
    const QSize client = ClientSize(game_.Play().Dims(), game_.Play().Mode());
    canvas_->SetClientSize(client);
    // A narrow board can make the menu bar wrap onto more rows, so its height is asked for at this
    // very width.
    const int menuHeight = menuBar()->heightForWidth(client.width());
    setFixedSize(client.width(), menuHeight + client.height() + StatusPanels::BarHeight);
}

// Only places or hides the two widgets of the row; the tool pictures are drawn by
// FrameSelectedTool.
void TMainForm::PaintPaletteRow() {
    if (game_.Play().Mode() != ModeEdit) {
        feedback_->hide();
        return okButton_->hide();
    }
    const Dimensions dims = game_.Play().Dims();
    // With a width of 40 the button covers the pixels up to CellPitch * colCount, one short of the
    // client's last column.
    const int okLeft = CellPitch * dims.colCount - 39;
    okButton_->setGeometry(okLeft, PaletteTop(dims), 40, 20);
    okButton_->show();
    // From just right of the last palette picture to just left of OK.
    const int feedbackLeft = Palette.back().left + CellPitch + 2;
    feedback_->setGeometry(feedbackLeft, PaletteTop(dims), okLeft - 2 - feedbackLeft, PaletteRowHeight);
    feedback_->show();
}

// Redrawing all the pictures first wipes the frame of the tool chosen before; the frame is then
// drawn over the current one. Outside Edit mode the client area has no palette row, so nothing is
// drawn.
void TMainForm::FrameSelectedTool() {
    if (game_.Play().Mode() != ModeEdit) return;
    const int top = PaletteTop(game_.Play().Dims());
    for (const PaletteEntry& entry : Palette) painter_.DrawPicture(BoardPictures().*entry.picture, {entry.left, top});
    for (const PaletteEntry& entry : Palette) {
        // One pixel short of the picture's bottom row.
        if (entry.tool == game_.Editing().Tool()) painter_.FrameRect(QRect(entry.left, top, CellPitch, CellPitch - 1));
    }
    ShowPainted();
}

// The game is told first, because the frame is drawn around whatever game_.Editing().Tool()
// returns.
void TMainForm::ChooseTool(EditTool tool) {
    game_.SelectTool(tool);
    FrameSelectedTool();
}

void TMainForm::RedrawCell(Cell cell) {
    painter_.RedrawCell(game_.Play().Board(), cell);
    ShowPainted();
}

void TMainForm::RedrawWallSlot(LatticePos slot) {
    painter_.RedrawWallSlot(game_.Play().Board(), slot);
    ShowPainted();
}

// Blocks until the last frame has been shown. Each frame repaints both cells from the board, which
// erases the sprite at its previous corner, and then draws the sprite at the next one.
void TMainForm::SlideSprite(Cell from, Cell to, Sprite sprite) {
    const QImage& picture = sprite == Sprite::Hero ? BoardPictures().ImTS : BoardPictures().ImMHS;
    for (const QPoint corner : SlideCorners(from, to)) {
        painter_.RedrawCell(game_.Play().Board(), from);
        painter_.RedrawCell(game_.Play().Board(), to);
        painter_.DrawPicture(picture, corner);
        // The pause blocks the event loop, so the frame must reach the screen first.
        canvas_->ShowNow(painter_.TakeDirty());
        if (frameHook_) frameHook_(canvas_->Image());
        FrameDelay();
    }
}

void TMainForm::ShowPainted() { canvas_->ShowLater(painter_.TakeDirty()); }

void TMainForm::SetStatusPanel(StatusPanel panel, const std::string& text) {
    statusBar_->SetText(panel, QString::fromStdString(text));
}

// Any item other than Save1 is taken to be Show Solution.
void TMainForm::EnableMenuItem(MenuItem item, bool enabled) {
    (item == MenuItem::Save1 ? save1_ : showSolution1_)->setEnabled(enabled);
}

// A filled pendingVerdict_ means that a timer is already waiting. Of three edits in one burst, the
// first starts the timer, the other two only replace the verdict, and the third one's is worked
// out.
void TMainForm::ShowEditFeedback(const EditVerdict& verdict) {
    if (!pendingVerdict_) {
        QTimer::singleShot(0, this, [this] {
            // The exchange empties pendingVerdict_ before the verdict runs, so the next edit
            // starts a timer of its own.
            feedback_->SetFeedback(QString::fromStdString(std::exchange(pendingVerdict_, {})()));
        });
    }
    pendingVerdict_ = verdict;
}

// Outside Edit mode there is no tool anywhere, so CanvasPress hands presses at the same pixels to
// the game.
std::optional<EditTool> TMainForm::PaletteToolAt(QPoint pixel) const {
    if (game_.Play().Mode() != ModeEdit) return std::nullopt;
    const int top = PaletteTop(game_.Play().Dims());
    for (const PaletteEntry& entry : Palette) {
        if (QRect(entry.left, top, CellPitch, CellPitch).contains(pixel)) return entry.tool;
    }
    return std::nullopt;
}

void TMainForm::CanvasPress(Qt::MouseButton button, QPoint pixel) {
    // A palette picture takes its own presses; only a left click on it selects the tool.
    if (PaletteToolAt(pixel)) {
        if (button == Qt::LeftButton) pressedTool_ = PaletteToolAt(pixel);
        return;
    }
    if (const auto gameButton = GameButton(button)) FormMouseDown(*gameButton, pixel.x(), pixel.y());
}

// A tool is chosen only when the left button goes down and up on the same picture: pressing on the
// monster and releasing on the hero selects nothing.
void TMainForm::CanvasRelease(Qt::MouseButton button, QPoint pixel) {
    // Cleared on every release, whatever the button, so an old press cannot pair with a later
    // release.
    const auto pressed = std::exchange(pressedTool_, std::nullopt);
    if (button == Qt::LeftButton && pressed && PaletteToolAt(pixel) == pressed) ChooseTool(*pressed);
}

// Installed on the whole application, so it sees the events of other windows and of objects that
// are not widgets. True consumes the key, which then never reaches the focused widget; false lets
// Qt deliver it as usual.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // Keys reach the board whichever of the window's widgets has the focus, except the keyboard-driven menu bar.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt offers a key press to the native window object before the focused widget; the failed cast
    // passes that first delivery on.
    if (!widget || widget->window() != this || !isEnabled() || qobject_cast<QMenuBar*>(widget)) return false;
    // key() carries no modifiers, so Ctrl+Left counts as Left.
    const auto key = GameKey(static_cast<QKeyEvent*>(event)->key());
    if (!key) return false;
    FormKeyDown(*key);
    return true;
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event also comes when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) game_.RedrawBoard();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A disabled window refuses to close without asking about unsaved edits, since the first test
    // cuts the second short. Exit arrives here too, through close().
    if (!isEnabled() || !game_.SettleUnsavedEdits()) return event->ignore();
    QMainWindow::closeEvent(event);
}

}  // namespace vg::ui
