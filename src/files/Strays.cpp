// What killed saves leave beside a target, recognised by name and age and removed before the next save.
#include "files/Strays.h"

#include "files/Fingerprint.h"
#include "files/SaveClock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

namespace vg {

namespace {

// Seconds; a save that is still running has touched its files since.
constexpr std::time_t StrayAge = 60;

using RandomNumber = std::random_device::result_type;
constexpr std::size_t MostDigits = std::numeric_limits<RandomNumber>::digits10 + 1;
constexpr std::size_t SuffixLength = 4;  // ".tmp", ".old"

// What the names beside the target begin with: the target's own name when the longest of them fits the folder.
std::string StemBeside(int folder, const std::string& name) {
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);
    const std::size_t allowed = longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
    const std::size_t needed = 1 + name.size() + 1 + MostDigits + SuffixLength;
    return "." + (needed <= allowed ? name : Fingerprint(name));
}

bool IsNameBeside(std::string_view entry, std::string_view stem) {
    const auto take = [&entry](std::string_view part) {
        if (!entry.starts_with(part)) return false;
        entry.remove_prefix(part.size());
        return true;
    };
    if (!take(stem) || !take(".")) return false;
    if (!entry.ends_with(".tmp") && !entry.ends_with(".old")) return false;
    entry.remove_suffix(SuffixLength);
    return !entry.empty() && entry.size() <= MostDigits &&
           std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> NamesBeside(int folder, const std::string& stem) {
    std::vector<std::string> names;
    // A descriptor of its own, so that the listing moves no offset of the save's.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return names;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listing), ::closedir);
    if (!entries) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        if (IsNameBeside(entry->d_name, stem)) names.emplace_back(entry->d_name);
    }
    return names;
}

}  // namespace

std::string NameBeside(int folder, const std::string& name, const char* suffix) {
    std::random_device entropy;
    const RandomNumber number = entropy();
    return StemBeside(folder, name).append(1, '.').append(std::to_string(number)).append(suffix);
}

// The change time, not the modification time: a link made for an old file keeps that file's, however
// long ago it was written, while linking it counts as a change. Clearing is a courtesy: whatever fails
// here leaves the save as it would be without it.
void RemoveStrays(int folder, const std::string& name) {
    const std::time_t now = SaveClock()();
    for (const std::string& stray : NamesBeside(folder, StemBeside(folder, name))) {
        struct stat status {};
        if (::fstatat(folder, stray.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || now - status.st_ctime <= StrayAge) continue;
        ::unlinkat(folder, stray.c_str(), 0);
    }
}

}  // namespace vg
