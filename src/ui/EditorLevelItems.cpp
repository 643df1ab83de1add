// The level maker's items of the Levels menu: undo and redo, the recorded shortest escape, a random labyrinth.
#include <QMenu>

#include "TMainForm.h"

namespace vg::ui {

void TMainForm::AddEditorLevelItems() {
    QAction* undo = levels_->addAction(QStringLiteral("Undo Move"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undo, &QAction::triggered, this, &TMainForm::UndoMove1Click);
    QAction* redo = levels_->addAction(QStringLiteral("Redo Move"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo, &QAction::triggered, this, &TMainForm::RedoMove1Click);
    levels_->addSeparator();
    connect(levels_->addAction(QStringLiteral("Record Shortest Escape")), &QAction::triggered, this,
            &TMainForm::RecordShortestEscape1Click);
    connect(levels_->addAction(QStringLiteral("Random Labyrinth...")), &QAction::triggered, this,
            &TMainForm::RandomLabyrinth1Click);
}

void TMainForm::UndoMove1Click() {
    if (game_.Play().Mode() == ModeEdit) return game_.UndoEdit();
    FormKeyDown(Key::Backspace);
}

// Play has no redo of its own yet.
void TMainForm::RedoMove1Click() {
    if (game_.Play().Mode() == ModeEdit) game_.RedoEdit();
}

void TMainForm::RandomLabyrinth1Click() {
    if (game_.SettleUnsavedEdits()) randomForm_->open();
}

}  // namespace vg::ui
