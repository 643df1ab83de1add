// Dated uses, so that two games' lists join in the order of use rather than of writing.
#include "journey/RecentUses.h"

#include <algorithm>

namespace vg {

namespace {

// Cuts from the back, so a caller must have the newest use in front before calling.
void Cap(std::vector<FileUse>& uses) {
    if (uses.size() > static_cast<std::size_t>(RecentCapacity)) uses.resize(RecentCapacity);
}

}  // namespace

std::vector<FileUse> WithoutFile(std::vector<FileUse> uses, const std::string& file) {
    uses.erase(std::remove_if(uses.begin(), uses.end(), [&](const FileUse& use) { return use.file == file; }),
               uses.end());
    return uses;
}

std::vector<FileUse> WithUse(std::vector<FileUse> uses, const std::string& file, std::int64_t at) {
    // The file's earlier entry goes first, so a file is not listed twice and a full list loses
    // nothing when one of its own files is used again.
    uses = WithoutFile(std::move(uses), file);
    uses.insert(uses.begin(), FileUse{file, at});
    Cap(uses);
    return uses;
}

std::vector<FileUse> JoinUses(std::vector<FileUse> held, const std::vector<FileUse>& file) {
    for (const FileUse& theirs : file) {
        const auto mine =
            std::find_if(held.begin(), held.end(), [&](const FileUse& use) { return use.file == theirs.file; });
        // A file new to the list is appended out of order; the sort below puts it in its place.
        if (mine == held.end()) {
            held.push_back(theirs);
        } else {
            mine->at = std::max(mine->at, theirs.at);
        }
    }
    // Sorting has to come before the cut, or a newer use appended at the end would be the one
    // lost.
    std::stable_sort(held.begin(), held.end(), [](const FileUse& a, const FileUse& b) { return a.at > b.at; });
    Cap(held);
    return held;
}

}  // namespace vg
