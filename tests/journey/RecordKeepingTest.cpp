// Two games' records of a labyrinth join by the better of each field, and many records stay few and small.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "GameFixture.h"
#include "journey/RecentUses.h"
#include "journey/RecordKeeping.h"

namespace vg::test {
namespace {

// Checks how two records of one labyrinth join, which of many records a tidy dates, forgets or
// strips of a left game, and how lists of recently used files are kept. The functions under test
// get values built here and their results are compared, with no store involved. Join cases start
// from a default record and set only the fields they are about. A TidyPlan names records by their
// index in the vector given, so the order of the rows is part of each expectation.
struct Join {
    const char* name;
    LabyrinthRecord held;
    LabyrinthRecord file;
    LabyrinthRecord joined;
};

class Joins : public testing::TestWithParam<Join> {};

TEST_P(Joins, KeepTheBetterOfEachFieldWhicheverSideItComesFrom) {
    EXPECT_EQ(JoinRecords(GetParam().held, GetParam().file), GetParam().joined);
    // With the sides swapped only best and stars are compared; the other fields are checked in the
    // order held, file alone.
    EXPECT_EQ(JoinRecords(GetParam().file, GetParam().held).best, GetParam().joined.best);
    EXPECT_EQ(JoinRecords(GetParam().file, GetParam().held).stars, GetParam().joined.stars);
}

template <typename Change>
LabyrinthRecord With(Change change) {
    LabyrinthRecord record;
    change(record);
    return record;
}

LabyrinthRecord Best(std::optional<int> best) {
    return With([&](LabyrinthRecord& record) { record.best = best; });
}

// The three fields belong to one game and are taken together from the side with the later leftAt:
// 200 beats 100, even when the later side has no letters because its game ended.
LabyrinthRecord Left(const char* letters, std::int64_t at, bool helped) {
    return With([&](LabyrinthRecord& record) {
        record.left = letters;
        record.leftAt = at;
        record.leftHelped = helped;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Records, Joins,
    testing::Values(
        Join{"TheSmallerBest", Best(6), Best(8), Best(6)},
        Join{"ABestOnOneSideOnly", Best(std::nullopt), Best(8), Best(8)},
        Join{"SolvedBeatsSolvedWithHelp", With([](LabyrinthRecord& r) { r.solved = true; }),
             With([](LabyrinthRecord& r) { r.solvedWithHelp = true; }), With([](LabyrinthRecord& r) {
                 // The join keeps both flags; solved does not clear solvedWithHelp.
                 r.solved = true;
                 r.solvedWithHelp = true;
             })},
        Join{"TheMoreHintsAndTheLaterUse", With([](LabyrinthRecord& r) {
                 r.hints = 1;
                 r.used = 20010;
             }),
             With([](LabyrinthRecord& r) {
                 r.hints = 3;
                 r.used = 20000;
             }),
             With([](LabyrinthRecord& r) {
                 r.hints = 3;
                 r.used = 20010;
             })},
        Join{"EachStarEitherSideWon", With([](LabyrinthRecord& r) {
                 r.stars = Stars{true, true, false};
             }),
             With([](LabyrinthRecord& r) {
                 r.stars = Stars{true, false, true};
             }),
             With([](LabyrinthRecord& r) {
                 r.stars = Stars{true, true, true};
             })},
        Join{"ARecordFromBeforeStarsWithTheStarsItImplies", With([](LabyrinthRecord& r) {
                 // No stars are set here, but an escape without help implies the first and third.
                 // Joined with the other side's first and second, that makes all three.
                 // JoinRecords is given no shortest escape, so the best of 9 cannot earn the
                 // second by itself.
                 r.solved = true;
                 r.best = 9;
             }),
             With([](LabyrinthRecord& r) {
                 r.stars = Stars{true, true, false};
             }),
             With([](LabyrinthRecord& r) {
                 r.solved = true;
                 r.best = 9;
                 r.stars = Stars{true, true, true};
             })},
        Join{"TheGameLeftLaterWhole", Left("UU", 100, false), Left("LLD", 200, true), Left("LLD", 200, true)},
        Join{"AGameEndedLaterOverAnOlderOneLeft", Left("UU", 100, false),
             With([](LabyrinthRecord& r) { r.leftAt = 200; }), With([](LabyrinthRecord& r) { r.leftAt = 200; })}),
    CaseName);

constexpr std::int64_t Today = 20000;

TEST(Tidy, DatesUndatedRecordsAndForgetsThoseUnusedFor90Days) {
    // An undated record, one exactly at the limit, which is kept, and one a day past it, which is
    // forgotten.
    const std::vector<RecordFacts> records = {
        {.used = -1}, {.used = Today - ForgottenAfterDays}, {.used = Today - ForgottenAfterDays - 1}};
    const TidyPlan plan = PlanTidy(records, Today, 0);
    EXPECT_EQ(plan.dated, std::vector<std::size_t>{0});
    EXPECT_EQ(plan.forgotten, std::vector<std::size_t>{2});
    EXPECT_TRUE(plan.leftGamesDropped.empty());
}

TEST(Tidy, KeepsTheGamesLeftAndTheDatesOfGamesEndedForTheLatestLabyrinthsEach) {
    std::vector<RecordFacts> records;
    for (int index = 0; index < KeptLeftGames + 3; ++index) {
        // Each round adds a game left at an even index and a game ended at the odd index after it,
        // both with the same time.
        records.push_back({.used = Today, .leftAt = 1000 + index, .hasLeftGame = true});
        records.push_back({.used = Today, .leftAt = 1000 + index, .hasLeftGame = false});
    }
    records.push_back({.used = Today, .leftAt = -1, .hasLeftGame = true});  // left before games were dated
    std::vector<std::size_t> dropped = PlanTidy(records, Today, 0).leftGamesDropped;
    std::sort(dropped.begin(), dropped.end());
    // The two kinds are counted apart. Three rounds too many drop the oldest three of each, which
    // are indices 0 to 5, and the undated game counts as older than all of them, so it goes too.
    EXPECT_EQ(dropped, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, records.size() - 1}));
}

TEST(Tidy, AnExcessDropsTheRecordsUsedLongestAgoUntilItIsMet) {
    const std::vector<RecordFacts> records = {{.used = Today - 1, .bytes = 40},
                                              {.used = Today - 5, .leftAt = 20, .bytes = 30},
                                              {.used = Today - 5, .leftAt = 10, .bytes = 30},
                                              {.used = Today, .bytes = 50}};
    EXPECT_EQ(PlanTidy(records, Today, 0).forgotten, std::vector<std::size_t>{});
    // Records 1 and 2 were used on the same day, so the earlier leftAt, 10, goes first. Its 30
    // bytes meet an excess of 30 exactly; 31 takes record 1 as well.
    EXPECT_EQ(PlanTidy(records, Today, 30).forgotten, std::vector<std::size_t>{2});
    EXPECT_EQ(PlanTidy(records, Today, 31).forgotten, (std::vector<std::size_t>{2, 1}));
    // Records 2, 1 and 0 free 30 + 30 + 40 = 100 bytes, one too few, so even the record used today
    // goes.
    EXPECT_EQ(PlanTidy(records, Today, 101).forgotten, (std::vector<std::size_t>{2, 1, 0, 3}));
}

TEST(RecentUses, TwoListsJoinInTheOrderOfUseEachFileOnceAtItsLaterUse) {
    const std::vector<FileUse> mine = {{"/l/c", 30}, {"/l/a", 10}};
    // The use of /l/a at 40 replaces the one at 10, and of the two at 30 the one from mine comes
    // first.
    const std::vector<FileUse> theirs = {{"/l/a", 40}, {"/l/b", 20}, {"/l/d", 30}};
    EXPECT_EQ(JoinUses(mine, theirs), (std::vector<FileUse>{{"/l/a", 40}, {"/l/c", 30}, {"/l/d", 30}, {"/l/b", 20}}));
}

TEST(RecentUses, AUseMovesItsFileToTheFrontAndTheOldestBeyondTheCapacityDrops) {
    std::vector<FileUse> uses;
    // Two uses too many push out /l/0 and /l/1, leaving /l/2 up to the newest. The list must still
    // hold /l/5 for the reuse below to be a move and not an addition.
    for (int index = 0; index < RecentCapacity + 2; ++index) uses = WithUse(uses, "/l/" + std::to_string(index), index);
    ASSERT_EQ(uses.size(), std::size_t{RecentCapacity});
    EXPECT_EQ(uses.front().file, "/l/" + std::to_string(RecentCapacity + 1));
    uses = WithUse(uses, "/l/5", 100);
    EXPECT_EQ(uses.front(), (FileUse{"/l/5", 100}));
    EXPECT_EQ(std::count_if(uses.begin(), uses.end(), [](const FileUse& use) { return use.file == "/l/5"; }), 1);
    EXPECT_EQ(WithoutFile(uses, "/l/5").size(), std::size_t{RecentCapacity - 1});
}

}  // namespace
}  // namespace vg::test
