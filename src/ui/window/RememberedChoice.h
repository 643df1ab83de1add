// A submenu of items of which exactly one is checked, the choice remembered between runs.
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>
#include <functional>
#include <vector>

#include "settings/SettingsStore.h"

namespace vg::ui {

class RememberedChoice : public QObject {
    Q_OBJECT
public:
    struct Item {
        const char* value;  // as the settings file keeps it
        QString caption;
    };

    // The submenu `title` goes to the end of `menu`; the choice is kept under `key`, and a store that holds
    // anything else chooses `fallback`. `changed` runs after every choice made in the submenu.
    RememberedChoice(QMenu& menu, const QString& title, SettingsStore& store, QString key, std::vector<Item> items,
                     int fallback, std::function<void()> changed);

    int Chosen() const { return chosen_; }
    QAction& Action(int index) const { return *actions_[static_cast<std::size_t>(index)]; }
    // As a click on the item does.
    void Choose(int index);

private:
    SettingsStore& store_;
    QString key_;
    std::vector<Item> items_;
    std::vector<QAction*> actions_;
    std::function<void()> changed_;
    int chosen_;
};

}  // namespace vg::ui
