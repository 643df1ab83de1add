// The File and Options menus' items, in the original game's order, with their keys.
#include "window/FileOptionsMenu.h"

#include "commands/CommandKeys.h"

namespace vg::ui {

namespace {

// The item is returned so that WithKey can wrap the call; those without a key use it bare.
QAction* Added(QMenu& menu, const QString& text, const std::function<void()>& command) {
    QAction* action = menu.addAction(text);
    QObject::connect(action, &QAction::triggered, &menu, command);
    return action;
}

QAction* WithKey(QAction* action, const QKeySequence& key) {
    action->setShortcut(key);
    return action;
}

}  // namespace

// The order of these calls is the order on screen. Only the items whose state changes later are
// kept in members.
FileOptionsMenu::FileOptionsMenu(QMenuBar& bar, QMenu& recent, const FileOptionsCommands& commands) : QObject(&bar) {
    file_ = bar.addMenu(tr("&File"));
    QMenu* file = file_;
    WithKey(Added(*file, tr("&New"), commands.newLabyrinth), QKeySequence::New);
    WithKey(Added(*file, tr("&Open"), commands.open), QKeySequence::Open);
    // Adding the submenu does not take ownership of it; its owner must keep it alive as long as
    // the File menu shows it.
    file->addMenu(&recent);
    save1_ = WithKey(Added(*file, tr("&Save"), commands.save), QKeySequence::Save);
    // Where the platform has no standard Quit key the sequence is empty, and Exit simply has no
    // shortcut.
    WithKey(Added(*file, tr("E&xit"), commands.exit), QKeySequence::Quit);

    QMenu* options = bar.addMenu(tr("&Options"));
    Added(*options, tr("&Size"), commands.size);
    edit1_ = WithKey(Added(*options, tr("&Edit"), commands.edit), EditKey);
    Added(*options, tr("&Reset"), commands.reset);
    showSolution1_ = WithKey(Added(*options, tr("S&how Solution"), commands.showSolution), ShowSolutionKey);
}

// The game's wish is stored apart from the mode. With `enabled` false and `editing` true Save is
// on, and a later FollowMode(false) turns it off again.
void FileOptionsMenu::EnableSave(bool enabled, bool editing) {
    saveEnabled_ = enabled;
    FollowMode(editing);
}

}  // namespace vg::ui
