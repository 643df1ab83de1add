// A pack's chapters as its chapters.txt lists them: the levels of each by number, its title and its idea.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "texts/Message.h"

namespace vg {

// The file beside a pack's levels that groups them.
inline constexpr std::string_view ChaptersFileName = "chapters.txt";

struct Chapter {
    int first;  // the levels' numbers, both included
    int last;
    std::string title;
    std::string idea;
    int line;  // where chapters.txt lists it, counted from 1

    bool Holds(int level) const { return first <= level && level <= last; }
    friend bool operator==(const Chapter&, const Chapter&) = default;
};

// One line a chapter, "FIRST-LAST<TAB>Title<TAB>The idea in one line", FIRST and LAST two digits each; "#" starts a
// comment and blank lines are passed over. The chapters follow one another without a gap or an overlap, each after
// the one above it. A refusal names its line.
std::variant<std::vector<Chapter>, Message> ParseChapters(std::string_view text);

// A level's number: the two digits before the dash that begins its file's name ("07-a-lure.lbr" is 7); a file
// named otherwise has none.
std::optional<int> LevelNumber(std::string_view fileName);

// The chapter that level `fileName` begins, if it begins one.
const Chapter* ChapterBegunBy(const std::vector<Chapter>& chapters, std::string_view fileName);

// The note a chapter's first level opens with: the chapter's title and its idea.
Message ChapterOpening(const Chapter& chapter);

// "07": how the files and chapters.txt write a level's number.
std::string LevelNumberText(int level);

}  // namespace vg
