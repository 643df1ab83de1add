#include "dialogs/HowToPlay.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/FocusRing.h"

namespace vg::ui {

namespace {

// One text for the translators, markup and all.
const char* const Rules = QT_TRANSLATE_NOOP("vg::ui::HowToPlay", R"(<h3>The goal</h3>
<p>Lead the hero (the green disc) out through the gap in the outer wall before the monster (the black disc)
catches him.</p>
<h3>The monster</h3>
<p>After each of your moves, a pass included, the monster takes up to two steps, each by the same greedy rule:
first it closes the distance across, to the left or right, if no wall is in the way; otherwise it closes the
distance up or down, if no wall is in the way; otherwise it stands still. It never steps away from the hero and
never walks around a wall: that is how you get away. When one of its steps ends on the hero, you are caught.</p>
<h3>Keys and mouse</h3>
<table cellspacing="2">
<tr><td>Arrow keys</td><td>step</td></tr>
<tr><td>Space</td><td>stay where you are (the monster still moves)</td></tr>
<tr><td>Backspace, Ctrl+Z</td><td>take the last move back</td></tr>
<tr><td>Enter, Ctrl+R</td><td>start the labyrinth again</td></tr>
<tr><td>Left click</td><td>step to the clicked neighbour cell; on the hero, stay</td></tr>
<tr><td>Right click</td><td>take the last move back</td></tr>
<tr><td>Ctrl+L</td><td>the levels window</td></tr>
<tr><td>Ctrl+K</td><td>continue with the first unsolved labyrinth</td></tr>
<tr><td>Page Down, Page Up</td><td>the next or previous labyrinth of the folder</td></tr>
<tr><td>Ctrl+E</td><td>edit the labyrinth</td></tr>
<tr><td>Ctrl+D</td><td>show the recorded solution</td></tr>
<tr><td>W</td><td>say where the hero, the monster and the exit are</td></tr>
<tr><td>Shift+W</td><td>say which walls stand around the hero</td></tr>
<tr><td>F10, or Alt and a menu's underlined letter</td><td>open the menus; Escape closes them</td></tr>
</table>
<p>In the editor (Options, Edit) a click near a cell's edge sets or takes away that wall; a click in a cell puts
there the exit, monster or hero chosen under the board. OK checks the labyrinth and starts play.</p>
<h3>The status bar, from the left</h3>
<table cellspacing="2">
<tr><td>Size</td><td>rows x columns of the labyrinth</td></tr>
<tr><td>Moves</td><td>the moves made so far</td></tr>
<tr><td>Solution</td><td>the length of the recorded solution, or "no"</td></tr>
<tr><td>Mode</td><td>Play, Edit, Exit (escaped) or Dead-end (caught)</td></tr>
</table>)");

const char* const Editing = QT_TRANSLATE_NOOP("vg::ui::HowToPlay", R"(<h3>Making labyrinths</h3>
<p>In Edit mode dragging from a wall draws or takes away every wall the pointer crosses, as one step of undo; the
outer wall never changes. The line under the palette tells what the labyrinth lacks, or its shortest escape. The
Editor menu:</p>
<table cellspacing="2">
<tr><td>F5</td><td>Test: play it from the start; F5 again, or Options, Edit, goes back to editing with its undo</td></tr>
<tr><td>Ctrl+Z, Ctrl+Y</td><td>undo and redo an edit</td></tr>
<tr><td>Ctrl+S</td><td>save while editing, after OK's checks</td></tr>
<tr><td>Ctrl+Del</td><td>clear every inner wall</td></tr>
<tr><td>Ctrl+Shift+H, Ctrl+Shift+V</td><td>mirror left to right, top to bottom</td></tr>
<tr><td>Ctrl+Shift+T</td><td>rotate a quarter turn clockwise</td></tr>
<tr><td>Ctrl+Shift+R</td><td>resize, keeping the labyrinth</td></tr>
</table>)");

}  // namespace

HowToPlay::HowToPlay(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("How to Play"));
    auto* text = new QLabel(tr(Rules) + tr(Editing), this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    setMinimumWidth(460);
    FocusRing::Follow(*this);
}

}  // namespace vg::ui
