// Each part of the text is translated on its own; the keys the menus bind are named as the desktop writes them.
#include "dialogs/HowToPlay.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "commands/CommandKeys.h"
#include "dialogs/FocusRing.h"

namespace vg::ui {

namespace {

// Text between tags: quotes stay as they are written.
QString Escaped(QString text) {
    // The ampersand has to go first: replaced last, it would also change the ones the other two
    // steps bring in, and "<" would end as "&amp;lt;". The parameter is a copy, so the caller's
    // string stays as it was.
    return text.replace('&', QStringLiteral("&amp;"))
        .replace('<', QStringLiteral("&lt;"))
        .replace('>', QStringLiteral("&gt;"));
}

// Takes plain text and escapes each cell itself, so callers pass keys and descriptions unescaped
// and add the result to the page as it is.
QString Table(const QList<std::pair<QString, QString>>& rows) {
    QString html = QStringLiteral("<table cellspacing=\"2\">");
    for (const auto& [keys, what] : rows) {
        // Both cells go into one call of arg, which fills the two places in a single pass. With
        // two chained calls, a "%2" inside the first cell's text would be taken for the second
        // place.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(Escaped(keys), Escaped(what));
    }
    return html + QStringLiteral("</table>");
}

QString KeyName(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

}  // namespace

// Builds the whole page anew from theme_ and the key constants, and keeps nothing between calls.
// The translated parts are plain text; tags come only from Table and the two small helpers near
// the end, so a translation may hold "<" or "&" without harm to the page.
QString HowToPlay::Text() const {
    // Only this paragraph depends on the theme, since it describes the pieces by their looks. Any
    // theme other than Smooth gets the wording for the discs, so a further theme with other
    // pictures needs a branch of its own.
    const QString goal =
        theme_ == ThemeName::Smooth
            ? tr("Lead the hero (the light green figure) out through the door in the outer wall before the monster "
                 "(the dark red one with horns) catches him.")
            : tr("Lead the hero (the green disc marked T) out through the gap marked EXIT in the outer wall before the "
                 "monster (the black disc marked M) catches him.");
    // This puts the monster's rule into words, so a change to how it moves has to be made here
    // too. The order matters to the player: with the hero to the right and below and no walls, the
    // monster steps right; with a wall on its right it steps down instead.
    const QString monster = tr(
        "After each of your moves, a pass included, the monster takes up to two steps, each by the same greedy rule: "
        "first it closes the distance across, to the left or right, if no wall is in the way; otherwise it closes the "
        "distance up or down, if no wall is in the way; otherwise it stands still. It never steps away from the hero "
        "and never walks around a wall: that is how you get away. When one of its steps ends on the hero, you are "
        "caught.");
    // Keys taken from CommandKeys.h follow a new binding by themselves. Those written out in the
    // text, such as Space, Backspace or Ctrl+N, do not and must be changed here by hand. Where a
    // key stands inside a sentence, arg is applied after tr, so that the lookup sees the fixed
    // source text and a translator can move the %1. RedoMoveKeys is read at 0 and 1, so that list
    // must keep at least two entries.
    const QList<std::pair<QString, QString>> keys = {
        {tr("Arrow keys"), tr("step")},
        {tr("Space"), tr("stay where you are (the monster still moves)")},
        {tr("Backspace, %1").arg(KeyName(UndoMoveKey)), tr("take the last move back")},
        {tr("Enter, %1").arg(KeyName(RestartKey)), tr("start the labyrinth again")},
        {KeyName(RedoMoveKeys[0]) + QStringLiteral(", ") + KeyName(RedoMoveKeys[1]),
         tr("make a move taken back again; a new move forgets the rest")},
        {tr("Left click"), tr("step to the clicked neighbour cell; on the hero, stay")},
        {tr("Right click"), tr("take the last move back")},
        {KeyName(HintKey), tr("frame the cell a shortest escape from here goes to first (the hero's own for a pass)")},
        {KeyName(EscapeFromHereKey), tr("play that escape to the exit; its moves count as yours, as help")},
        {tr("Escape, during Show Solution or the escape from here"),
         tr("stop after the move being drawn; %1 then goes on one move at a time").arg(KeyName(RedoMoveKeys[0]))},
        {KeyName(LevelsWindowKey), tr("the levels window")},
        {KeyName(ContinueKey), tr("continue with the first unsolved labyrinth")},
        {tr("Page Down, Page Up"), tr("the next or previous labyrinth of the folder")},
        {KeyName(HowToPlayKey), tr("this help")},
        {KeyName(EditKey), tr("edit the labyrinth")},
        {KeyName(ShowSolutionKey), tr("show the recorded solution")},
        {KeyName(DescribeBoardKey), tr("say where the hero, the monster and the exit are")},
        {KeyName(WallsAroundHeroKey), tr("say which walls stand around the hero")},
        {tr("Alt+Arrows"), tr("move the review cursor over the cells without moving the hero; each cell is said")},
        {KeyName(ReviewHeroKey) + QStringLiteral(", ") + KeyName(ReviewMonsterKey) + QStringLiteral(", ") +
             KeyName(ReviewExitKey),
         tr("put the review cursor on the hero, the monster (its walls said) or the cell in front of the exit")},
        {tr("%1, or Alt and a menu's underlined letter").arg(KeyName(FirstMenuKey)),
         tr("open the menus; Escape closes them")},
        {tr("Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Q"), tr("File: New, Open, Save, Exit")},
    };
    // All the keys of this table are written out, so none of them follows a change of binding.
    const QList<std::pair<QString, QString>> view = {
        {tr("Ctrl++ (or Ctrl+=), Ctrl+-"), tr("zoom the board in or out")},
        {tr("Ctrl+1 to Ctrl+4"), tr("show the board 1 to 4 times larger")},
        {tr("Resizing or maximising the window"),
         tr("the board grows or shrinks to fit it; a labyrinth too large for the screen is shown smaller, whole")},
        {tr("View, Animation"), tr("how fast the pieces slide: Slow, Normal, Fast, or Instant for no slide")},
        {tr("View, Theme"), tr("Classic, the original pictures, or Smooth, sharp at any size")},
        {tr("View, Colours"),
         tr("as the desktop (Smooth turns dark on a dark desktop, Classic stays white), light, or dark (Classic too, "
            "white on black)")},
        {tr("View, Reopen the last labyrinth at start"),
         tr("start where you left off; a labyrinth left in mid-play always opens where it was left, and Enter starts "
            "it again")},
    };
    // The order of the two arguments carries the meaning: %1 is the key that goes back, %2 the one
    // that goes forward. A translation may swap their places but not their numbers.
    const QString editor =
        tr("In the editor (Options, Edit) a click near a cell's edge sets or takes away that wall; a click in a cell "
           "puts there the exit, monster or hero chosen under the board. %1 and %2 take presses back and forward. OK "
           "checks the labyrinth and starts play.")
            .arg(KeyName(UndoMoveKey), KeyName(RedoMoveKeys[0]));
    // Ends in a colon because the table of editing keys comes right after it in the page; the two
    // must stay together.
    const QString making =
        tr("In Edit mode dragging from a wall draws or takes away every wall the pointer crosses, as one step of "
           "undo; the outer wall never changes. The line under the palette tells what the labyrinth lacks, or its "
           "shortest escape and rating. The Editor menu:");
    // Some keys appear here and in the first table with another meaning: H places the hero in Edit
    // mode and asks for a hint in play. Save is looked up as the platform's standard key, while
    // the first table writes it as Ctrl+S.
    const QList<std::pair<QString, QString>> editing = {
        {KeyName(TestKey), tr("Test: play it from the start; %1 again, or Options, Edit, goes back to editing with its "
                              "undo")
                               .arg(KeyName(TestKey))},
        {KeyName(UndoMoveKey) + QStringLiteral(", ") + KeyName(RedoMoveKeys[0]), tr("undo and redo an edit")},
        {QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText),
         tr("save while editing, after OK's checks, with the shortest escape as the solution; a labyrinth that has "
            "its file is saved there without the dialog")},
        {tr("Arrows"), tr("move the editor's cell cursor")},
        {tr("Shift+Arrows"), tr("set or take away the wall on that side of the cursor's cell")},
        {KeyName(EditorHeroKey) + QStringLiteral(", ") + KeyName(EditorMonsterKey) + QStringLiteral(", ") +
             KeyName(EditorExitKey),
         tr("place the hero, the monster or the exit at the cursor (the exit on the rim nearest it)")},
        {tr("Enter"), tr("OK")},
        {tr("Tab"), tr("to the palette's pictures and OK; Space chooses the tool")},
        {KeyName(ClearInnerWallsKey), tr("clear every inner wall")},
        {KeyName(MirrorLeftRightKey) + QStringLiteral(", ") + KeyName(MirrorTopBottomKey),
         tr("mirror left to right, top to bottom")},
        {KeyName(RotateQuarterTurnKey), tr("rotate a quarter turn clockwise")},
        {KeyName(ResizeKey), tr("resize, keeping the labyrinth")},
        {KeyName(ShowEscapeKey), tr("Show the Escape: its path drawn over the board until the next edit")},
        {KeyName(TestFromHereKey), tr("Test From Here: play the pieces where they stand, without OK's question")},
        {tr("Drag a piece"),
         tr("the hero, the monster or the exit moves to the empty cell where it is let go (the exit "
            "along the rim), as one step of undo")},
    };
    // The heading says "from the left", so these rows must stand in the order of the panels on the
    // status bar.
    const QList<std::pair<QString, QString>> panels = {
        {tr("Size"), tr("rows x columns of the labyrinth")},
        {tr("Moves"), tr("the moves made so far; while Show Solution runs, the solution's")},
        {tr("Solution"), tr("the length of the recorded solution, or \"no\"")},
        {tr("Mode"), tr("Play, Edit, Exit (escaped) or Dead-end (caught)")},
    };
    // Both helpers escape what they get, so they take plain text only; a finished table passed
    // through them would show its tags as words.
    const auto heading = [](const QString& text) { return QStringLiteral("<h3>%1</h3>").arg(Escaped(text)); };
    const auto paragraph = [](const QString& text) { return QStringLiteral("<p>%1</p>").arg(Escaped(text)); };
    return heading(tr("The goal")) + paragraph(goal) + heading(tr("The monster")) + paragraph(monster) +
           heading(tr("Keys and mouse")) + Table(keys) + heading(tr("The view")) + Table(view) + paragraph(editor) +
           heading(tr("Making labyrinths")) + paragraph(making) + Table(editing) +
           heading(tr("The status bar, from the left")) + Table(panels);
}

// Text() reads theme_ while the label is made, so that member must have its value before the body
// runs.
HowToPlay::HowToPlay(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("How to Play"));
    text_ = new QLabel(Text(), this);
    text_->setWordWrap(true);
    // Set outright, so that the label does not have to guess from the text whether it is HTML.
    text_->setTextFormat(Qt::RichText);
    text_->setMargin(6);
    // The body's name is its text, which a reader reads; an accessible name would replace it.
    text_->setAccessibleDescription(tr("How to play the game"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(text_);
    // The label takes the width of the view, so its text wraps anew when the dialog is resized and
    // scrolling is needed only downwards. This is what lets the sideways bar be switched off
    // below.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAccessibleName(tr("Rules, keys and status panels"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // As the default button, OK is what Enter presses, and that closes the help through accept.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
    setMinimumWidth(460);
    // Wide enough for the tables, high enough for the goal, the monster's rule and the first keys.
    resize(560, 480);
    // The returned pointer can be dropped: the ring is a child of the dialog and goes with it. It
    // listens to the application's focus changes, so controls added after this call are followed
    // too.
    FocusRing::Follow(*this);
}

// The theme has to be stored before the text is built, because Text() reads it. The page is
// replaced in the same label, so this also works while the dialog is open.
void HowToPlay::ShowPieces(ThemeName theme) {
    theme_ = theme;
    text_->setText(Text());
}

}  // namespace vg::ui
