// The labyrinth files last read or written, newest first, each with the second of its last use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vg {

struct FileUse {
    std::string file;     // as the file system names it
    std::int64_t at = 0;  // 0 for a file noted before files were dated

    friend bool operator==(const FileUse&, const FileUse&) = default;
};

inline constexpr int RecentCapacity = 8;

// The file moved to the front at `at`; the oldest beyond the capacity drops off.
std::vector<FileUse> WithUse(std::vector<FileUse> uses, const std::string& file, std::int64_t at);
std::vector<FileUse> WithoutFile(std::vector<FileUse> uses, const std::string& file);
// The union, each file at its later use, newest first; of two at the same second, `held`'s order first.
std::vector<FileUse> JoinUses(std::vector<FileUse> held, const std::vector<FileUse>& file);

}  // namespace vg
