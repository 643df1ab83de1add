// Every message id in English equals the text the game has always shown, the original game's own texts included.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "MessageCases.h"
#include "texts/EnglishText.h"

namespace vg::test {
namespace {

TEST(MessageIds, EveryIdHasACase) { EXPECT_EQ(IdsWithoutACase(), std::vector<int>{}); }

using EnglishTextCases = testing::TestWithParam<MessageCase>;

TEST_P(EnglishTextCases, IsTheTextTheGameHasAlwaysShown) {
    EXPECT_EQ(EnglishText(GetParam().message), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(Ids, EnglishTextCases, testing::ValuesIn(MessageCases()), CaseName);

// A number is written as C writes it, whatever the platform's locale: no grouping, a point before the tenths.
TEST(EnglishText, WritesNumbersAsTheFilesAndTheToolHaveThem) {
    EXPECT_EQ(EnglishText(Say(MessageId::CountPanel, {std::int64_t{1234567}})), "1234567");
    EXPECT_EQ(EnglishText(Say(MessageId::CountPanel, {std::int64_t{-3}})), "-3");
    const Message rating{MessageId::RatingWithBand, {Tenths{100}}, {Say(MessageId::BandNightmare)}};
    EXPECT_EQ(EnglishText(rating), "10.0 Nightmare");
    EXPECT_EQ(EnglishText(Message{MessageId::VerdictRating, {Tenths{10}}, {Say(MessageId::BandEasy)}}),
              "rating 1.0 Easy");
}

}  // namespace
}  // namespace vg::test
