// Where the player's progress is kept: the settings file on the desktop, a browser's storage, memory in tests.
#pragma once

#include <cstdint>
#include <string>

#include "journey/LabyrinthRecord.h"

namespace vg {

class ProgressStore {
public:
    virtual ~ProgressStore() = default;

    // The record kept for `key`; a default one when there is none.
    virtual LabyrinthRecord Read(const std::string& key) const = 0;
    // Keeps `record` for `key`, writing only the fields that differ from those kept; a default field is dropped.
    virtual void Write(const std::string& key, const LabyrinthRecord& record) = 0;

    // The file of the labyrinth played last, as the file system names it; empty for none.
    virtual std::string LastLabyrinth() const = 0;
    virtual void SetLastLabyrinth(const std::string& fileName) = 0;

    // Seconds since the epoch, by the store's clock.
    virtual std::int64_t Now() const = 0;
};

}  // namespace vg
