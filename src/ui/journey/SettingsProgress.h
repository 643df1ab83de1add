// The player's progress kept in the settings file, under the keys and in the form every earlier version wrote.
#pragma once

#include <QString>

#include "journey/Progress.h"
#include "journey/ProgressStore.h"
#include "settings/SettingsStore.h"

namespace vg::ui {

class SettingsProgressStore : public ProgressStore {
public:
    // Registers the keeping rules: the store's records join another game's at each write and stay small.
    explicit SettingsProgressStore(SettingsStore& store);

    LabyrinthRecord Read(const std::string& key) const override;
    void Write(const std::string& key, const LabyrinthRecord& record) override;
    std::string LastLabyrinth() const override;
    void SetLastLabyrinth(const std::string& fileName) override;
    // The settings clock, which tests move on.
    std::int64_t Now() const override;

private:
    SettingsStore& store_;
};

// The rules over the settings file in one object, for the window's parts and tests that hold only the file.
class SettingsProgress : private SettingsProgressStore, public Progress {
public:
    explicit SettingsProgress(SettingsStore& store)
        : SettingsProgressStore(store), Progress(static_cast<ProgressStore&>(*this)) {}
};

// The levels window's marks: "solved", "solved with help" or nothing; the stars as filled and empty ones.
QString SolvedMark(const LabyrinthProgress& progress);
QString StarsMark(Stars stars);

}  // namespace vg::ui
