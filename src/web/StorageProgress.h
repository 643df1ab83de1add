// The player's progress kept in the browser's storage, through the page's storage object (web/progress.js).
#pragma once

#include <emscripten/val.h>

#include "journey/ProgressStore.h"

namespace vg::web {

// `storage` is a JavaScript object with read(key) (a record's fields as an object, or null), write(key, fields or
// null for none), keys() (every record's key), lastLabyrinth() and setLastLabyrinth(fileName). A record holds only
// the fields that differ from their defaults, by the names of LabyrinthRecord's members.
class StorageProgressStore final : public ProgressStore {
public:
    // Tidies the stored records once, as the desktop does at each write of its settings file: records dated, those
    // long unused forgotten, games left kept for the latest labyrinths only, and those holding nothing dropped.
    explicit StorageProgressStore(emscripten::val storage);

    LabyrinthRecord Read(const std::string& key) const override;
    void Write(const std::string& key, const LabyrinthRecord& record) override;
    std::string LastLabyrinth() const override;
    void SetLastLabyrinth(const std::string& fileName) override;
    std::int64_t Now() const override;

private:
    void Tidy();

    emscripten::val storage_;
};

}  // namespace vg::web
