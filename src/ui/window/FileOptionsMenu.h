// The File and Options menus, as the original game has them, with Open Recent beside Open and the keys they answer
// to.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace vg::ui {

// What the menus' commands do, as the window runs them.
struct FileOptionsCommands {
    std::function<void()> newLabyrinth;
    std::function<void()> open;
    std::function<void()> save;
    std::function<void()> exit;
    std::function<void()> size;
    std::function<void()> edit;
    std::function<void()> reset;
    std::function<void()> showSolution;
};

class FileOptionsMenu : public QObject {
    Q_OBJECT
public:
    // The menus go first on `bar`; `recent` follows Open.
    FileOptionsMenu(QMenuBar& bar, QMenu& recent, const FileOptionsCommands& commands);

    QAction& Save1() const { return *save1_; }
    // For the items added after the original game's.
    QMenu& File() const { return *file_; }
    QAction& ShowSolution1() const { return *showSolution1_; }

    // As the game wants them; in Edit mode Save is there all the same.
    void EnableSave(bool enabled, bool editing);
    void EnableShowSolution(bool enabled) { showSolution1_->setEnabled(enabled); }
    // Edit is the way into Edit mode; while editing it would do nothing, and is shown so.
    void FollowMode(bool editing) {
        save1_->setEnabled(saveEnabled_ || editing);
        edit1_->setEnabled(!editing);
    }

private:
    QMenu* file_;
    QAction* save1_;
    QAction* edit1_;
    QAction* showSolution1_;
    bool saveEnabled_ = false;
};

}  // namespace vg::ui
