// View › Warn When the Way Out Is Lost: the item, remembered, and the search for the labyrinth's lost positions on a
// thread of its own, handed to the game when it is done, so that no move waits for it.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "analysis/LostPositions.h"
#include "session/Game.h"
#include "settings/SettingsStore.h"

namespace vg::ui {

class LostWayWarning : public QObject {
    Q_OBJECT
public:
    // `hand` runs a function on the game after the command running (the door's Window), as the game's state is only
    // touched between commands.
    using Hand = std::function<void(std::function<void()>)>;
    LostWayWarning(QMenu& view, SettingsStore& store, Game& game, Hand hand);
    ~LostWayWarning() override;

    QAction& Item() const { return *item_; }
    // After each command: a labyrinth whose lost positions the game needs has them searched for, one at a time.
    void AfterCommand();
    // Whether a search is running, for tests that wait for it.
    bool Searching() const { return search_ != nullptr; }

signals:
    // From the search's thread, queued to the window's.
    void Found(const Lattice& stored, Dimensions dims, std::shared_ptr<const LostPositions> lost);

private:
    void Choose(bool on);
    void Deliver(const Lattice& stored, Dimensions dims, std::shared_ptr<const LostPositions> lost);

    SettingsStore& store_;
    Game& game_;
    Hand hand_;
    QAction* item_;
    QThread* search_ = nullptr;
};

}  // namespace vg::ui
