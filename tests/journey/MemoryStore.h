// A progress store in memory, with a clock the test moves on: what a front end's store would hold.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "journey/ProgressStore.h"

namespace vg::test {

class MemoryStore : public ProgressStore {
public:
    LabyrinthRecord Read(const std::string& key) const override {
        const auto record = records.find(key);
        return record == records.end() ? LabyrinthRecord{} : record->second;
    }
    void Write(const std::string& key, const LabyrinthRecord& record) override {
        ++writes;
        records[key] = record;
    }
    std::string LastLabyrinth() const override { return last; }
    void SetLastLabyrinth(const std::string& fileName) override { last = fileName; }
    std::int64_t Now() const override { return now; }

    std::map<std::string, LabyrinthRecord> records;
    std::string last;
    std::int64_t now = 20000 * std::int64_t{86400};
    int writes = 0;
};

}  // namespace vg::test
