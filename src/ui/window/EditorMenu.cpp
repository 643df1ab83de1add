// The Editor menu's items and their keys; Test reads Back to Editing while testing.
#include "window/EditorMenu.h"

#include "commands/CommandKeys.h"

namespace vg::ui {

// The window is the parent of both this object and the menu, so neither is deleted by hand. Every
// item must exist before the closing Refresh, which touches them all.
EditorMenu::EditorMenu(QWidget& window, const EditorCommands& commands)
    : QObject(&window), menu_(new QMenu(tr("&Editor"), &window)) {
    test_ = AddAction(tr("&Test"), TestKey, commands.test);
    menu_->addSeparator();
    edits_ = {
        AddAction(tr("&Clear Inner Walls"), ClearInnerWallsKey, commands.clearInnerWalls),
        AddAction(tr("&Mirror Left-Right"), MirrorLeftRightKey, commands.mirrorLeftRight),
        AddAction(tr("Mirror &Top-Bottom"), MirrorTopBottomKey, commands.mirrorTopBottom),
        AddAction(tr("&Rotate a Quarter Turn"), RotateQuarterTurnKey, commands.rotateQuarterTurn),
        AddAction(tr("Re&size..."), ResizeKey, commands.resize),
    };
    menu_->addSeparator();
    showEscape_ = AddAction(tr("Show the &Escape"), ShowEscapeKey, commands.showEscape);
    testFromHere_ = AddAction(tr("Test &From Here"), TestFromHereKey, commands.testFromHere);
    // These two sit below the separator but join the list, so that Refresh switches them together
    // with the board edits.
    edits_ << showEscape_ << testFromHere_;
    // Neither editing nor testing: all the items start disabled until a later Refresh tells the
    // mode.
    Refresh(false, false);
}

void EditorMenu::InsertInto(QMenuBar& bar, QAction* before) { bar.insertMenu(before, menu_); }

// The connection keeps its own copy of the command, and ends with this object, its context.
QAction* EditorMenu::AddAction(const QString& text, const QKeySequence& key, const std::function<void()>& command) {
    QAction* action = menu_->addAction(text);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, command);
    return action;
}

// While testing, with `editing` false, Test stays enabled as the way back and the edits are off.
void EditorMenu::Refresh(bool editing, bool testing) {
    test_->setText(testing ? tr("&Back to Editing") : tr("&Test"));
    test_->setEnabled(editing || testing);
    for (QAction* edit : edits_) edit->setEnabled(editing);
}

}  // namespace vg::ui
