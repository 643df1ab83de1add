// The labyrinth files last read or written, newest first, for File > Open Recent.
#pragma once

#include <QStringList>

#include "journey/RecentUses.h"
#include "settings/SettingsStore.h"

namespace vg::ui {

class RecentFiles {
public:
    static constexpr int Capacity = RecentCapacity;

    // Joins the store's list with another game's at each write: the union, in the order of use.
    explicit RecentFiles(SettingsStore& store);

    QStringList Files() const;
    // Moves the file to the front, as an absolute path; the oldest beyond the capacity drops off.
    void Note(const QString& path);
    void Remove(const QString& path);

private:
    SettingsStore& store_;
};

}  // namespace vg::ui
