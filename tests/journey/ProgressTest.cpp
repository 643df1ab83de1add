// The player's record per labyrinth over a store in memory: best escapes, solved marks, stars, hints and games left.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameFixture.h"
#include "MemoryStore.h"
#include "journey/Progress.h"

namespace vg::test {
namespace {

class ProgressRules : public testing::Test {
protected:
    // Declared before progress, which is built from it: members are initialised in this order and
    // destroyed in reverse.
    MemoryStore store;
    Progress progress{store};
    const std::string key = "0123456789abcdef";
};

// Each escape in turn on one labyrinth whose shortest escape takes 10 moves.
TEST_F(ProgressRules, EachEscapeKeepsTheFewerMovesTheBetterMarkAndWinsTheStarsItEarns) {
    // The rows share one record, so their order matters. won is what this escape adds, held the
    // total after it. With a shortest escape of 10, the hinted 12 wins the first star, the hinted
    // 10 adds the second, and 14 without help adds the third while best stays 10. The 9 lowers
    // best but has no star left to win.
    const struct {
        int moves;
        EscapeHelp help;
        int best;
        bool solved;
        bool solvedWithHelp;
        Stars won;
        Stars held;
    } escapes[] = {
        {12, EscapeHelp::Hinted, 12, false, true, {true, false, false}, {true, false, false}},
        {10, EscapeHelp::Hinted, 10, false, true, {false, true, false}, {true, true, false}},
        {14, EscapeHelp::None, 10, true, false, {false, false, true}, {true, true, true}},
        {9, EscapeHelp::Hinted, 9, true, false, {}, {true, true, true}},  // once solved alone, always solved
    };
    EXPECT_FALSE(progress.Of(key).Escaped());
    for (const auto& escape : escapes) {
        EXPECT_EQ(progress.NoteEscape(key, escape.moves, escape.help, 10), escape.won) << escape.moves;
        const LabyrinthProgress now = progress.Of(key);
        EXPECT_EQ(now.bestEscape, escape.best) << escape.moves;
        EXPECT_EQ(now.solved, escape.solved) << escape.moves;
        EXPECT_EQ(now.solvedWithHelp, escape.solvedWithHelp) << escape.moves;
        EXPECT_EQ(now.stars, escape.held) << escape.moves;
    }
}

TEST_F(ProgressRules, AnEscapeWithNoShortestKnownWinsNoStarForTheFewestMoves) {
    // Without the last argument there is nothing to compare the moves with, so even a single move
    // leaves the middle star unwon.
    EXPECT_EQ(progress.NoteEscape(key, 1, EscapeHelp::None), (Stars{true, false, true}));
}

// Records written before stars: what they imply, the shortest escape being 10 moves.
struct OldRecord {
    const char* name;
    LabyrinthRecord record;
    Stars stars;
};

class OldRecords : public testing::TestWithParam<OldRecord> {};

TEST_P(OldRecords, ReadWithTheStarsTheyImply) { EXPECT_EQ(ProgressOf(GetParam().record, 10).stars, GetParam().stars); }

// Leaves stars at its default, so ProgressOf has to derive them: 12 solved alone gives the first
// and third, 10 with help the first and second.
LabyrinthRecord Record(std::optional<int> best, bool solved, bool solvedWithHelp) {
    LabyrinthRecord record;
    record.best = best;
    record.solved = solved;
    record.solvedWithHelp = solvedWithHelp;
    return record;
}

INSTANTIATE_TEST_SUITE_P(Records, OldRecords,
                         testing::Values(OldRecord{"NeverEscaped", Record(std::nullopt, false, false), {}},
                                         OldRecord{"HintsOnly",
                                                   [] {
                                                       LabyrinthRecord record;
                                                       record.hints = 3;
                                                       return record;
                                                   }(),
                                                   {}},
                                         OldRecord{"SolvedInMore", Record(12, true, false), {true, false, true}},
                                         OldRecord{"SolvedInTheFewest", Record(10, true, false), {true, true, true}},
                                         OldRecord{"HelpedInTheFewest", Record(10, false, true), {true, true, false}},
                                         OldRecord{"HelpedInMore", Record(11, false, true), {true, false, false}},
                                         OldRecord{"StarsKeptAsWritten",
                                                   [] {
                                                       // These fields alone would imply {true, false,
                                                       // true}; the stars set next differ from that, so the
                                                       // case shows that written stars win.
                                                       LabyrinthRecord record = Record(12, true, false);
                                                       record.stars = Stars{true, true, false};
                                                       return record;
                                                   }(),
                                                   {true, true, false}}),
                         CaseName);

TEST_F(ProgressRules, ARecordInUseIsDatedOnceADayAndALookAtNoRecordWritesNothing) {
    progress.Of(key);
    EXPECT_EQ(store.writes, 0) << "a labyrinth with no record gets none by being looked at";
    progress.NoteHint(key);
    EXPECT_EQ(store.records[key].used, progress.Today());
    // Counted after the hint's own write, so that the comparison covers only the second look.
    const int writes = store.writes;
    progress.Of(key);
    EXPECT_EQ(store.writes, writes) << "dated already today";
    // One day in seconds; the next Of must renew the date and still keep the hint.
    store.now += 86400;
    EXPECT_EQ(progress.Of(key).hints, 1);
    EXPECT_EQ(store.records[key].used, progress.Today());
}

TEST_F(ProgressRules, AGameLeftIsKeptWithItsHelpAndAGameEndedLeavesOnlyItsDate) {
    EXPECT_EQ(progress.Left(key), std::nullopt);
    progress.NoteLeft(key, LeftGame{MovesOf("UULP"), true});
    // Stops the test here when nothing was kept, since the next lines dereference the result.
    ASSERT_TRUE(progress.Left(key));
    EXPECT_EQ(progress.Left(key)->moves, MovesOf("UULP"));
    EXPECT_TRUE(progress.Left(key)->helped);
    const int writes = store.writes;
    progress.NoteLeft(key, LeftGame{MovesOf("UULP"), true});
    EXPECT_EQ(store.writes, writes) << "written only when it changed";
    // Moves the clock so that the time of the ending differs from the time the game was left.
    store.now += 5;
    progress.NoteLeft(key, LeftGame{});
    EXPECT_EQ(progress.Left(key), std::nullopt);
    EXPECT_EQ(store.records[key].leftAt, store.now);
    for (const char* junk : {"UUX", "U U", "uu", "\xc3\x9cU"}) {
        // Put into the store past Progress. One unreadable letter voids the whole game: "UUX" does
        // not come back as "UU".
        store.records[key].left = junk;
        EXPECT_EQ(progress.Left(key), std::nullopt) << junk;
    }
}

}  // namespace
}  // namespace vg::test
