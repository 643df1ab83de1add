// chapters.txt is written by hand: a refusal says which line is wrong and how, so that a level maker fixes it at once.
#include "files/Chapters.h"

#include <cstdint>

namespace vg {

namespace {

// The '\r' lets a file with CRLF line ends parse like one with LF; '\n' is left out because
// ParseChapters has already split on it.
constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(Blanks);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(Blanks) - begin + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "07" gives 0 * 10 + 7 = 7, while "7", "+7" and "007" give nothing, so a result lies between 0
// and 99.
std::optional<int> TwoDigits(std::string_view text) {
    if (text.size() != 2 || !IsDigit(text[0]) || !IsDigit(text[1])) return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// The line number goes in as the first argument, ahead of whatever else the message needs.
Message AtLine(MessageId id, int line, std::vector<MessageArg> more = {}) {
    std::vector<MessageArg> args{std::int64_t{line}};
    for (MessageArg& arg : more) args.push_back(std::move(arg));
    return Say(id, std::move(args));
}

// The three fields of a line that holds a chapter, or none when they are not all there.
std::optional<Chapter> ChapterOfLine(std::string_view text, int line) {
    std::vector<std::string_view> fields;
    // Every tab splits, so a stray one inside the idea makes a fourth field and the line is
    // refused. The last field has no tab after it and runs to the end.
    for (std::size_t start = 0;;) {
        const std::size_t tab = text.find('\t', start);
        fields.push_back(Trimmed(text.substr(start, tab == std::string_view::npos ? tab : tab - start)));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    // An empty range needs no test here, as the length check below refuses it.
    if (fields.size() != 3 || fields[1].empty() || fields[2].empty()) return std::nullopt;
    const std::string_view range = fields[0];
    if (range.size() != 5 || range[2] != '-') return std::nullopt;
    const auto first = TwoDigits(range.substr(0, 2));
    const auto last = TwoDigits(range.substr(3, 2));
    if (!first || !last) return std::nullopt;
    return Chapter{*first, *last, std::string(fields[1]), std::string(fields[2]), line};
}

// How a chapter follows the one above it: right after its last level.
std::optional<Message> RefuseFollowing(const Chapter& above, const Chapter& chapter) {
    // Order is tested before overlap, or a misplaced chapter would be called overlapping. Below
    // 04-06, 02-03 is out of order, 06-08 overlaps at 06, and 09-10 leaves a gap that starts at
    // 07.
    if (chapter.first < above.first) return AtLine(MessageId::ChaptersOutOfOrder, chapter.line);
    if (chapter.first <= above.last)
        return AtLine(MessageId::ChaptersOverlap, chapter.line, {LevelNumberText(chapter.first)});
    if (chapter.first > above.last + 1)
        return AtLine(MessageId::ChaptersGap, chapter.line, {LevelNumberText(above.last + 1)});
    return std::nullopt;
}

}  // namespace

std::variant<std::vector<Chapter>, Message> ParseChapters(std::string_view text) {
    std::vector<Chapter> chapters;
    int line = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = text.find('\n', start);
        std::string_view content = text.substr(start, end == std::string_view::npos ? end : end - start);
        // One past the end stops the loop. A final '\n' sets start to text.size() instead, which
        // gives one more, empty line that is skipped.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before anything is skipped, so comments and blank lines keep the number equal to
        // an editor's.
        ++line;
        // A '#' cuts the line wherever it stands, even inside a title or an idea.
        content = Trimmed(content.substr(0, content.find('#')));
        if (content.empty()) continue;
        const std::optional<Chapter> chapter = ChapterOfLine(content, line);
        if (!chapter) return AtLine(MessageId::ChaptersBadLine, line);
        // Equal numbers pass: 05-05 is a chapter of one level.
        if (chapter->last < chapter->first) return AtLine(MessageId::ChapterEndsBeforeItBegins, line);
        if (!chapters.empty()) {
            if (auto refusal = RefuseFollowing(chapters.back(), *chapter)) return *refusal;
        }
        chapters.push_back(*chapter);
    }
    return chapters;
}

std::optional<int> LevelNumber(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    if (fileName.size() < 3 || fileName[2] != '-') return std::nullopt;
    return TwoDigits(fileName.substr(0, 2));
}

// The pointer leads into `chapters` and holds only while that vector is alive and unchanged.
const Chapter* ChapterBegunBy(const std::vector<Chapter>& chapters, std::string_view fileName) {
    const std::optional<int> level = LevelNumber(fileName);
    if (!level) return nullptr;
    for (const Chapter& chapter : chapters) {
        if (chapter.first == *level) return &chapter;
    }
    return nullptr;
}

Message ChapterOpening(const Chapter& chapter) { return Say(MessageId::ChapterOpens, {chapter.title, chapter.idea}); }

// Right only for 0 to 99, since each digit is one character.
std::string LevelNumberText(int level) {
    return std::string{static_cast<char>('0' + level / 10), static_cast<char>('0' + level % 10)};
}

}  // namespace vg
