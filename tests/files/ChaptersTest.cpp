// chapters.txt read into chapters, and each way a hand-written one goes wrong refused with its line.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "English.h"
#include "GameFixture.h"
#include "files/Chapters.h"

namespace vg {
namespace {

// Feeds ParseChapters short texts and checks both things it can return: the list of chapters, or
// one Message naming the line at fault. A table of bad texts drives the refusals. The last tests
// cover the lookup by file name, where LevelNumber reads a level's number and ChapterBegunBy finds
// the chapter that starts with that level.
TEST(Chapters, ReadTheRangesTitlesAndIdeasPastCommentsBlankLinesAndCarriageReturns) {
    const auto parsed = ParseChapters(
        "# The campaign\n"
        "\n"
        "01-03\tStand still\tA pass aims the monster into a pocket\r\n"
        "04-04\t One step back \tMoving away re-aims it  # a note of the maker's\n"
        "   \n"
        "05-12\tLure\tDraw it off, come back over the cells it crossed");
    // The streamed text is evaluated only when the assertion fails, which is when the variant
    // holds a Message; on a good parse this std::get would throw.
    ASSERT_TRUE(std::holds_alternative<std::vector<Chapter>>(parsed)) << English(std::get<Message>(parsed));
    // The last number of each chapter is its line in the text, with comments and blank lines
    // counted: 3, 4 and 6. Blanks round a field, the carriage return and the tail from # on are
    // not part of the title or idea.
    EXPECT_EQ(std::get<std::vector<Chapter>>(parsed),
              (std::vector<Chapter>{{1, 3, "Stand still", "A pass aims the monster into a pocket", 3},
                                    {4, 4, "One step back", "Moving away re-aims it", 4},
                                    {5, 12, "Lure", "Draw it off, come back over the cells it crossed", 6}}));
}

TEST(Chapters, AFileOfCommentsAloneHasNone) {
    const auto parsed = ParseChapters("# nothing yet\n\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<Chapter>>(parsed));
    EXPECT_TRUE(std::get<std::vector<Chapter>>(parsed).empty());
}

struct RefusalCase {
    const char* name;
    const char* text;
    Message refusal;
};

const RefusalCase RefusalCases[] = {
    {"OneField", "01-03\n", Say(MessageId::ChaptersBadLine, {std::int64_t{1}})},
    {"NoIdea", "01-03\tTitle\n", Say(MessageId::ChaptersBadLine, {std::int64_t{1}})},
    {"EmptyTitle", "01-03\t \tIdea\n", Say(MessageId::ChaptersBadLine, {std::int64_t{1}})},
    {"FourFields", "01-03\tTitle\tIdea\tmore\n", Say(MessageId::ChaptersBadLine, {std::int64_t{1}})},
    {"BlanksForTabs", "01-03  Title  Idea\n", Say(MessageId::ChaptersBadLine, {std::int64_t{1}})},
    {"OneDigit", "# numbers\n1-3\tTitle\tIdea\n", Say(MessageId::ChaptersBadLine, {std::int64_t{2}})},
    {"NoDash", "01..03\tTitle\tIdea\n", Say(MessageId::ChaptersBadLine, {std::int64_t{1}})},
    {"Letters", "0a-03\tTitle\tIdea\n", Say(MessageId::ChaptersBadLine, {std::int64_t{1}})},
    {"BadLineAfterGoodOnes", "01-03\tA\tB\n\n04-0x\tC\tD\n", Say(MessageId::ChaptersBadLine, {std::int64_t{3}})},
    {"Backwards", "01-03\tA\tB\n06-04\tC\tD\n", Say(MessageId::ChapterEndsBeforeItBegins, {std::int64_t{2}})},
    {"Gap", "01-03\tA\tB\n06-08\tC\tD\n", Say(MessageId::ChaptersGap, {std::int64_t{2}, std::string("04")})},
    {"Overlap", "01-05\tA\tB\n05-08\tC\tD\n", Say(MessageId::ChaptersOverlap, {std::int64_t{2}, std::string("05")})},
    {"SameRangeTwice", "01-05\tA\tB\n01-05\tC\tD\n",
     Say(MessageId::ChaptersOverlap, {std::int64_t{2}, std::string("01")})},
    {"OutOfOrder", "04-06\tA\tB\n# then\n01-03\tC\tD\n", Say(MessageId::ChaptersOutOfOrder, {std::int64_t{3}})},
};

class ChaptersRefused : public testing::TestWithParam<RefusalCase> {};

TEST_P(ChaptersRefused, WithTheLineThatIsWrong) {
    const auto parsed = ParseChapters(GetParam().text);
    // Has to stop the test, since std::get<Message> throws on a list of chapters.
    ASSERT_TRUE(std::holds_alternative<Message>(parsed));
    EXPECT_EQ(std::get<Message>(parsed), GetParam().refusal) << English(std::get<Message>(parsed));
}

INSTANTIATE_TEST_SUITE_P(Lines, ChaptersRefused, testing::ValuesIn(RefusalCases), test::CaseName);

TEST(Chapters, ALevelNumberIsTheTwoDigitsBeforeTheFirstDash) {
    EXPECT_EQ(LevelNumber("07-a-lure.lbr"), 7);
    EXPECT_EQ(LevelNumber("/packs/12-x/61-last.lbr"), 61);
    EXPECT_EQ(LevelNumber("7-a.lbr"), std::nullopt);
    // Three digits are refused, not cut down to two.
    EXPECT_EQ(LevelNumber("107-a.lbr"), std::nullopt);
    EXPECT_EQ(LevelNumber("intro.lbr"), std::nullopt);
    EXPECT_EQ(LevelNumber("/packs/01-x/intro.lbr"), std::nullopt) << "a folder's number is not the file's";
}

TEST(Chapters, OnlyAChaptersFirstLevelBeginsIt) {
    const std::vector<Chapter> chapters{{1, 3, "A", "a", 1}, {4, 9, "B", "b", 2}};
    ASSERT_NE(ChapterBegunBy(chapters, "/p/04-b.lbr"), nullptr);
    EXPECT_EQ(ChapterBegunBy(chapters, "/p/04-b.lbr")->title, "B");
    EXPECT_EQ(ChapterBegunBy(chapters, "01-a.lbr")->title, "A");
    // Level 5 lies inside 4 to 9 without beginning it, level 10 is past the last chapter, and the
    // intro has no number; each gives a null pointer.
    EXPECT_EQ(ChapterBegunBy(chapters, "/p/05-c.lbr"), nullptr);
    EXPECT_EQ(ChapterBegunBy(chapters, "/p/10-d.lbr"), nullptr);
    EXPECT_EQ(ChapterBegunBy(chapters, "/p/intro.lbr"), nullptr);
}

}  // namespace
}  // namespace vg
