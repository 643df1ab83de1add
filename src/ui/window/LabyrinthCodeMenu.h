// File > Copy Labyrinth Code and Paste Labyrinth Code: the labyrinth exchanged through the clipboard as a code.
#pragma once

#include <QMenu>
#include <QObject>
#include <functional>

#include "session/Game.h"
#include "window/CommandDoor.h"

namespace vg::ui {

class LabyrinthCodeMenu : public QObject {
    Q_OBJECT
public:
    // The items go after what `file` holds; `tell` puts a word over the board.
    LabyrinthCodeMenu(QMenu& file, CommandDoor& door, Game& game, std::function<void(const QString&)> tell);

    void Copy();
    // The clipboard's text, a code or a whole link: a code the game can read replaces the labyrinth once unsaved
    // edits are settled; one it cannot read is refused before anything is asked, so nothing is lost.
    void Paste();

private:
    CommandDoor& door_;
    Game& game_;
    std::function<void(const QString&)> tell_;
};

}  // namespace vg::ui
