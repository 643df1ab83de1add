// A level without a number belongs to no chapter; two levels with one number leave the order undecided.
#include "levels/ChapterCheck.h"

#include <algorithm>
#include <map>

namespace vg {

namespace {

std::string BaseName(const std::string& fileName) {
    // A name without a slash is returned whole.
    const std::size_t slash = fileName.find_last_of('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

bool InAChapter(const std::vector<Chapter>& chapters, int level) {
    return std::any_of(chapters.begin(), chapters.end(), [level](const Chapter& c) { return c.Holds(level); });
}

}  // namespace

std::vector<Message> CheckChapterLevels(const std::vector<Chapter>& chapters,
                                        const std::vector<std::string>& levelFiles) {
    std::vector<Message> problems;
    std::map<int, int> filesByNumber;
    for (const std::string& file : levelFiles) {
        const std::optional<int> level = LevelNumber(BaseName(file));
        // Comparing with exactly 2 reports a shared number once: three files numbered 7 give one
        // message, at the second of them. The counts are also what the chapter pass below looks
        // up.
        if (level && ++filesByNumber[*level] == 2) {
            problems.push_back(Say(MessageId::LevelNumberTwice, {LevelNumberText(*level)}));
        }
        // A file with no number and a file whose number lies outside the chapters get the same
        // message, naming the file without its folder.
        if (!level || !InAChapter(chapters, *level)) {
            problems.push_back(Say(MessageId::LevelInNoChapter, {BaseName(file)}));
        }
    }
    for (const Chapter& chapter : chapters) {
        // The last level is included: a chapter from 5 to 7 with files 5 and 7 reports 6. A
        // chapter whose first is above its last reports nothing.
        for (int level = chapter.first; level <= chapter.last; ++level) {
            if (!filesByNumber.count(level)) {
                problems.push_back(
                    Say(MessageId::ChapterLevelMissing, {std::int64_t{chapter.line}, LevelNumberText(level)}));
            }
        }
    }
    return problems;
}

}  // namespace vg
