// Two games on one settings file keep both players' records, and the records of many labyrinths stay small.
#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "JourneyFixture.h"
#include "ScratchDir.h"
#include "journey/LevelFolder.h"
#include "journey/ProgressKeeping.h"
#include "journey/RecentFiles.h"
#include "journey/SettingsProgress.h"
#include "settings/SettingsSeams.h"
#include "settings/SettingsStore.h"

namespace vg::ui::test {
namespace {

// The settings clock, moved on by the test: it starts on a day of its own.
struct TestClock {
    // Day 20000 in seconds, 1,728,000,000. The value is static and is not set back between tests,
    // so time runs on from one test to the next; tests rely on differences, not on the date.
    static inline std::int64_t now = 20000 * std::int64_t{86400};
    static std::int64_t Now() { return now; }
};

// Puts the test clock in place of the global settings clock for one test. The old one is stored in
// the initialiser list, before the body overwrites it, and put back by the destructor so that
// later tests do not inherit it.
class Keeping : public testing::Test {
protected:
    Keeping() : saved_(SettingsClock()) { SettingsClock() = TestClock::Now; }
    ~Keeping() override { SettingsClock() = saved_; }

    // Another store on the same path stands for another running game or a later start. Any message
    // a store reports fails the test.
    std::unique_ptr<SettingsStore> open() {
        return std::make_unique<SettingsStore>(path, [](const std::string& text) { FAIL() << text; });
    }
    static void later(std::int64_t seconds = 1) { TestClock::now += seconds; }

    vg::test::ScratchDir folder;
    // Must stay below folder: members are initialised in order of declaration, and this one asks
    // folder for the file name.
    QString path = QString::fromStdString(folder.File("vantor.conf"));

private:
    SettingsClockCall saved_;
};

struct Order {
    const char* name;
    bool firstWritesFirst;
};

class TwoGames : public Keeping, public testing::WithParamInterface<Order> {};

// Both stores are open before either one writes, so neither has read the other's notes. The
// expected results are the same for both writing orders, which means a write has to merge with the
// file and not replace it.
TEST_P(TwoGames, KeepEveryBestSolvedMarkRecentFileAndTheLaterGameLeft) {
    const auto first = open();
    const auto second = open();
    SettingsProgress firstProgress(*first);
    SettingsProgress secondProgress(*second);
    RecentFiles firstRecent(*first);
    RecentFiles secondRecent(*second);

    // For k1 the lower count wins, 6 over 8. For k2 the best, 12, comes from the game with help
    // while the unaided mark comes from the one that needed 15, so the two facts are merged
    // separately.
    firstProgress.NoteEscape("k1", 6, EscapeHelp::None);
    secondProgress.NoteEscape("k1", 8, EscapeHelp::None);
    firstProgress.NoteEscape("k2", 12, EscapeHelp::Hinted);
    secondProgress.NoteEscape("k2", 15, EscapeHelp::None);
    // The escape from k3 is noted in one game and its hint in the other; the merged record must
    // show both.
    secondProgress.NoteEscape("k3", 5, EscapeHelp::Hinted);
    firstProgress.NoteHint("k3");
    // Files a, b and c are noted one second apart in alternating games, so the joint list, newest
    // first, must be c, b, a.
    firstRecent.Note(QStringLiteral("/l/a.lbr"));
    later();
    secondRecent.Note(QStringLiteral("/l/b.lbr"));
    later();
    firstRecent.Note(QStringLiteral("/l/c.lbr"));
    firstProgress.NoteLeft("k4", LeftGame{vg::test::MovesOf("UU"), false});
    later();
    // Noted one second after the other game's UU, so LLD must win even when it is written first.
    secondProgress.NoteLeft("k4", LeftGame{vg::test::MovesOf("LLD"), true});

    SettingsStore& writesFirst = GetParam().firstWritesFirst ? *first : *second;
    SettingsStore& writesLast = GetParam().firstWritesFirst ? *second : *first;
    writesFirst.Flush();
    writesLast.Flush();
    // The one that wrote first now writes again, having heard nothing of the other.
    SettingsProgress(writesFirst).NoteHint("k5");
    writesFirst.Flush();

    // Reads through a third store, so the checks see what is in the file and not what the two
    // games remember.
    const auto next = open();
    const SettingsProgress progress(*next);
    EXPECT_EQ(progress.Of("k1").bestEscape, 6);
    EXPECT_TRUE(progress.Of("k1").solved);
    EXPECT_EQ(progress.Of("k2").bestEscape, 12);
    EXPECT_TRUE(progress.Of("k2").solved) << "solved alone in one game beats solved with help in the other";
    EXPECT_EQ(progress.Of("k3").bestEscape, 5);
    EXPECT_TRUE(progress.Of("k3").solvedWithHelp);
    EXPECT_EQ(progress.Of("k3").hints, 1);
    EXPECT_EQ(progress.Of("k5").hints, 1);
    EXPECT_EQ(RecentFiles(*next).Files(),
              QStringList({QStringLiteral("/l/c.lbr"), QStringLiteral("/l/b.lbr"), QStringLiteral("/l/a.lbr")}));
    // Asserted because the next lines dereference the optional.
    ASSERT_TRUE(progress.Left("k4"));
    EXPECT_EQ(progress.Left("k4")->moves.Letters(), "LLD");
    EXPECT_TRUE(progress.Left("k4")->helped);
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoGames,
                         testing::Values(Order{"FirstWritesFirst", true}, Order{"SecondWritesFirst", false}),
                         vg::test::CaseName);

// The first game writes UU; the second later notes L and then ends it. When the first writes once
// more, its UU is older than that ending and must stay gone.
TEST_F(Keeping, AGameEndedInOneGameDoesNotComeBackFromAnOlderOneLeftInTheOther) {
    const auto first = open();
    const auto second = open();
    SettingsProgress(*first).NoteLeft("k", LeftGame{vg::test::MovesOf("UU"), false});
    first->Flush();
    later();
    SettingsProgress(*second).NoteLeft("k", LeftGame{vg::test::MovesOf("L"), false});
    later();
    // An empty LeftGame records that no game is left, and it carries a later time than both UU and
    // L.
    SettingsProgress(*second).NoteLeft("k", LeftGame{});
    second->Flush();
    SettingsProgress(*first).NoteHint("k");
    first->Flush();
    EXPECT_EQ(SettingsProgress(*open()).Left("k"), std::nullopt);
}

// A 16-digit key as the game makes them.
std::string Key(int labyrinth) {
    // Pads with zeros on the left: 42 becomes 14 zeros and 42. An int has far fewer than 16
    // digits, so the subtraction cannot wrap for the numbers used here.
    std::string key = std::to_string(labyrinth);
    return std::string(16 - key.size(), '0') + key;
}

// Each labyrinth: a game left after 100 moves, escaped but for every third, a hint; a write every 200 labyrinths,
// all within 60 days, so that no record is old enough to be forgotten.
TEST_F(Keeping, TheFileStaysUnderOneMebibyteOver10000LabyrinthsPlayed) {
    constexpr int Labyrinths = 10000;
    const std::string longGame(100, 'L');
    {
        // The inner block ends the store before the file is measured and opened again.
        const auto store = open();
        SettingsProgress progress(*store);
        for (int labyrinth = 0; labyrinth < Labyrinths; ++labyrinth) {
            const std::string key = Key(labyrinth);
            progress.NoteLeft(key, LeftGame{vg::test::MovesOf(longGame), labyrinth % 2 == 0});
            // Multiples of three keep their left game, 3334 of them from 0 to 9999. The others
            // record an escape, 21 moves for labyrinth 1, and then clear the left game.
            if (labyrinth % 3 != 0) {
                progress.NoteEscape(key, 20 + labyrinth % 50, EscapeHelp::None);
                progress.NoteHint(key);
                progress.NoteLeft(key, LeftGame{});
            }
            if (labyrinth % 200 == 199) store->Flush();
            // 10000 steps of 500 seconds make 5,000,000 seconds, just under 58 days.
            later(500);
        }
    }
    EXPECT_LT(std::filesystem::file_size(path.toStdString()), std::uintmax_t{SettingsStore::MaxWrittenSize});
    const auto store = open();
    const SettingsProgress progress(*store);
    int leftGames = 0;
    for (int labyrinth = 0; labyrinth < Labyrinths; ++labyrinth) leftGames += progress.Left(Key(labyrinth)).has_value();
    // Many more games were left than are kept, so the count must equal the limit exactly.
    EXPECT_EQ(leftGames, KeptLeftGames);
    // Starts at 9999, a multiple of three, and goes down by three, which visits exactly
    // KeptLeftGames labyrinths: the newest ones left unfinished.
    for (int labyrinth = Labyrinths - 1; labyrinth > Labyrinths - 1 - 3 * KeptLeftGames; labyrinth -= 3) {
        EXPECT_TRUE(progress.Left(Key(labyrinth))) << "one of the latest games left: " << labyrinth;
    }
    // Labyrinth 9998 is not a multiple of three, so it has an escape: 20 + 48 = 68 moves.
    EXPECT_EQ(progress.Of(Key(Labyrinths - 2)).bestEscape, 20 + (Labyrinths - 2) % 50);
    EXPECT_EQ(progress.Of(Key(1)).bestEscape, 21) << "the first records are still there";
}

TEST_F(Keeping, WhenTheRecordsOutgrowTheFileTheOnesUsedLongestAgoGoFirst) {
    constexpr int Labyrinths = 15000;
    {
        // There is no Flush() in this block, so the checks below depend on the records having
        // reached the file by the time the store is gone.
        const auto store = open();
        SettingsProgress progress(*store);
        for (int labyrinth = 0; labyrinth < Labyrinths; ++labyrinth) {
            progress.NoteEscape(Key(labyrinth), 100 + labyrinth % 50, EscapeHelp::None);
            progress.NoteHint(Key(labyrinth));
            // A day passes after every 500 labyrinths, 30 days in all. That is too short for the
            // 90-day limit, so what disappears here does so because of size.
            if (labyrinth % 500 == 499) later(86400);
        }
    }
    EXPECT_LT(std::filesystem::file_size(path.toStdString()), std::uintmax_t{SettingsStore::MaxWrittenSize});
    const auto store = open();
    const SettingsProgress progress(*store);
    // Labyrinth 0 was used longest ago and has to be gone, while the last one keeps both its best,
    // 149, and its hint.
    EXPECT_EQ(progress.Of(Key(0)).bestEscape, std::nullopt);
    EXPECT_EQ(progress.Of(Key(Labyrinths - 1)).bestEscape, 100 + (Labyrinths - 1) % 50);
    EXPECT_EQ(progress.Of(Key(Labyrinths - 1)).hints, 1);
}

TEST_F(Keeping, ARecordUnusedFor90DaysIsDroppedAndOneReadMeanwhileIsKept) {
    {
        const auto store = open();
        SettingsProgress progress(*store);
        progress.NoteEscape("played", 10, EscapeHelp::None);
        progress.NoteEscape("seen", 11, EscapeHelp::None);
    }
    later(60 * 86400);
    // Reading is enough to count as use, although nothing is noted. The store is a temporary that
    // ends with this statement, so the new time of use has to reach the file from here.
    EXPECT_EQ(SettingsProgress(*open()).Of("seen").bestEscape, 11);
    // Now 91 days have passed since played was last used but 31 since seen was read, so the limit
    // of 90 falls between them.
    later(31 * 86400);
    {
        const auto store = open();
        const SettingsProgress progress(*store);
        // Changes an unrelated setting, so that this store has something to write besides the
        // records.
        store->SetValue(QStringLiteral("view/zoom"), 2);
    }
    const auto store = open();
    EXPECT_EQ(SettingsProgress(*store).Of("played").bestEscape, std::nullopt);
    EXPECT_EQ(SettingsProgress(*store).Of("seen").bestEscape, 11);
}

// The whole window: two games on one settings folder, each escaping from a labyrinth of its own, closed in either
// order; the next start knows both escapes and both files.
class TwoWindows : public JourneyTest, public testing::WithParamInterface<Order> {};

TEST_P(TwoWindows, PlayingAtOnceKeepBothPlayersEscapesAndFiles) {
    const QString first = level("a.lbr", NearExit());
    const QString second = level("b.lbr", NearExitEdited);
    // Declared before the second window so that it outlives it; the main fixture's script stays
    // separate, and the two windows cannot take each other's file names.
    DialogScript otherScript;
    auto other = std::make_unique<TMainForm>(std::make_unique<ScriptedDialogs>(otherScript));
    other->SetFrameClock(std::make_unique<ManualFrameClock>());
    other->show();
    open(first);
    keys({Qt::Key_Left, Qt::Key_Up});
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    otherScript.openNames.push_back(FileNameBytes(second));
    other->Open1Click();
    // Sent straight to the second window, since the fixture's keys() serves its own form.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up}) QTest::keyClick(other.get(), key);
    ASSERT_EQ(other->GameState().Play().Mode(), ModeExit);
    // With true the fixture's window closes before the other. With false it is still open when the
    // other one closes, and Start() comes after both.
    if (GetParam().firstWritesFirst) form.reset();
    other.reset();
    Start();
    // The records are looked up by the key read from the file itself, and the recent list by the
    // path in the same entry.
    const LevelEntry firstLevel = ReadLevel(first);
    const LevelEntry secondLevel = ReadLevel(second);
    // Left and Up are two moves, so both bests are 2 whichever window closed last.
    EXPECT_EQ(journey().PlayerProgress().Of(firstLevel.key).bestEscape, 2);
    EXPECT_EQ(journey().PlayerProgress().Of(secondLevel.key).bestEscape, 2);
    EXPECT_TRUE(journey().Recent().Files().contains(firstLevel.path))
        << journey().Recent().Files().join(' ').toStdString();
    EXPECT_TRUE(journey().Recent().Files().contains(secondLevel.path));
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoWindows,
                         testing::Values(Order{"FirstClosesFirst", true}, Order{"SecondClosesFirst", false}),
                         vg::test::CaseName);

}  // namespace
}  // namespace vg::ui::test
