// The player's help in the Levels menu: redo, the hint and the escape from here, with the marks they leave.
#include <QMenuBar>

#include "TMainForm.h"

namespace vg::ui {

// Looks the menu up by its text, so repeated calls share one menu; only when none is found is a
// new one inserted before about1_.
QMenu* TMainForm::LevelsMenu() {
    for (QAction* action : menuBar()->actions()) {
        // An action without a submenu has a null menu and is passed over.
        if (action->menu() && action->text() == QStringLiteral("Levels")) return action->menu();
    }
    auto* levels = new QMenu(QStringLiteral("Levels"), this);
    menuBar()->insertMenu(about1_, levels);
    return levels;
}

void TMainForm::AddPlayerHelpItems(QMenu& levels) {
    redo1_ = levels.addAction(QStringLiteral("Redo Move"));
    redo1_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo1_, &QAction::triggered, this, &TMainForm::Redo1Click);
    hint1_ = levels.addAction(QStringLiteral("Hint"));
    hint1_->setShortcut(QKeySequence(Qt::Key_H));
    connect(hint1_, &QAction::triggered, this, &TMainForm::Hint1Click);
    escapeFromHere1_ = levels.addAction(QStringLiteral("Escape from Here"));
    escapeFromHere1_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_H));
    connect(escapeFromHere1_, &QAction::triggered, this, &TMainForm::EscapeFromHere1Click);
}

// Clears first, so a mark never stands beside an older notice; hintTaken_ may be unset, and is
// told only once the mark is placed.
void TMainForm::ShowHint(Cell cell) {
    ClearHelp();
    hintMark_->Mark(cell);
    if (hintTaken_) hintTaken_();
}

void TMainForm::ShowNotice(const std::string& text) {
    ClearHelp();
    notice_->Say(QString::fromStdString(text));
}

// Hides both without forgetting their contents, and does no harm when neither is shown.
void TMainForm::ClearHelp() {
    hintMark_->hide();
    notice_->hide();
}

}  // namespace vg::ui
