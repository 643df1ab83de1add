// What saves killed half way leave beside their target, and how the next save of the same target clears
// it: only its own leftovers, only once they are older than a minute, never links or others' files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "NamedNewFiles.h"
#include "Unprivileged.h"
#include "files/FlushCalls.h"
#include "files/SaveClock.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The save's clock two minutes ahead while this lives: everything made before looks older than a minute.
class ClockAhead {
public:
    ClockAhead() : previous_(std::exchange(SaveClock(), [] { return std::time(nullptr) + 120; })) {}
    ClockAhead(const ClockAhead&) = delete;
    ClockAhead& operator=(const ClockAhead&) = delete;
    ~ClockAhead() { SaveClock() = previous_; }

private:
    ClockCall previous_;
};

// The flush numbered `at` (1: the new file, 2: its folder) tells the parent through a pipe and waits to be killed.
struct FlushThatWaits {
    static int Flush(int descriptor) {
        if (++count != at) return ::fsync(descriptor);
        if (::write(tellParent, "x", 1) != 1) ::_exit(3);
        for (;;) ::pause();
    }
    static inline int count = 0;
    static inline int at = 0;
    static inline int tellParent = -1;
};

// Runs `save` in a child killed with SIGKILL at the flush numbered `at`; false when it never got there.
bool KillSaveAtFlush(int at, const std::function<void()>& save) {
    int channel[2];
    if (::pipe(channel) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        FlushThatWaits::at = at;
        FlushThatWaits::tellParent = channel[1];
        FlushToDisk() = &FlushThatWaits::Flush;
        save();
        ::_exit(0);
    }
    ::close(channel[1]);
    char byte = 0;
    const bool reached = ::read(channel[0], &byte, 1) == 1;  // 0 when the child ended without waiting
    ::close(channel[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return reached;
}

struct KilledSaveCase {
    const char* name;
    int flushAt;  // 1: the new file's, 2: its folder's
    test::NewFileWay way;
    std::size_t nameLength;  // of the target's name; 0 for board.lbr
    const char* leftover;    // how what the killed save leaves ends, nullptr when it leaves nothing
    friend void PrintTo(const KilledSaveCase& c, std::ostream* out) { *out << c.name; }
};

// A name as long as asked, with the extension a labyrinth has.
std::string NameOfLength(std::size_t length) { return std::string(length - 4, 'n') + ".lbr"; }

class KilledSave : public test::GameTest, public ::testing::WithParamInterface<KilledSaveCase> {
protected:
    // Saves the game's labyrinth over the target without the dialog.
    void Save() { ASSERT_TRUE(game.SaveLabyrinth(SaveChoice::CurrentName).Has<LabyrinthWritten>()); }
};

// Killed at the first flush an unnamed new file vanishes and a named one stays; at the second the new file is
// in place and the old one's second name stays. Either way the target is whole, and the next save clears the
// leftover once it is old, whatever the length of the target's name.
TEST_P(KilledSave, LeavesTheTargetWholeAndItsLeftoverIsClearedOnceOld) {
    const KilledSaveCase& kill = GetParam();
    std::optional<test::NamedNewFiles> named;
    if (kill.way == test::NewFileWay::Named) named.emplace();
    const std::string name = kill.nameLength == 0 ? "board.lbr" : NameOfLength(kill.nameLength);
    const std::string original = test::JoinLines(test::WorkedExampleLines(), "\n");
    const std::string target = Load(original, name);
    ASSERT_TRUE(KillSaveAtFlush(kill.flushAt, [&] { Save(); }));
    EXPECT_EQ(test::ReadBytes(target), kill.flushAt == 1 ? original : test::WorkedExample());
    std::vector<std::string> leftovers = Names(dir.Path());
    std::erase(leftovers, name);
    if (!kill.leftover) {
        EXPECT_EQ(leftovers, std::vector<std::string>{});
    } else {
        ASSERT_EQ(leftovers.size(), 1u);
        EXPECT_TRUE(leftovers.front().ends_with(kill.leftover)) << leftovers.front();
    }

    Save();  // a leftover younger than a minute may belong to a save running now
    EXPECT_EQ(Names(dir.Path()).size(), leftovers.size() + 1);
    {
        const ClockAhead later;
        Save();
    }
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{name});
    EXPECT_EQ(test::ReadBytes(target), test::WorkedExample());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KilledSave,
    ::testing::Values(KilledSaveCase{"AtTheNewFilesFlushUnnamed", 1, test::NewFileWay::Unnamed, 0, nullptr},
                      KilledSaveCase{"AtTheNewFilesFlushNamed", 1, test::NewFileWay::Named, 0, ".tmp"},
                      KilledSaveCase{"AtTheFoldersFlushUnnamed", 2, test::NewFileWay::Unnamed, 0, ".old"},
                      KilledSaveCase{"AtTheFoldersFlushNamed", 2, test::NewFileWay::Named, 0, ".old"},
                      KilledSaveCase{"AtTheNewFilesFlushNamed255Bytes", 1, test::NewFileWay::Named, 255, ".tmp"},
                      KilledSaveCase{"AtTheFoldersFlush255Bytes", 2, test::NewFileWay::Unnamed, 255, ".old"},
                      KilledSaveCase{"AtTheNewFilesFlushNamed240Bytes", 1, test::NewFileWay::Named, 240, ".tmp"}),
    test::CaseName);

struct Lookalike {
    const char* name;
    // Makes the entry beside board.lbr; false when the suite's user cannot.
    std::function<bool(const test::ScratchDir&)> make;
    bool cleared;
    friend void PrintTo(const Lookalike& l, std::ostream* out) { *out << l.name; }
};

std::function<bool(const test::ScratchDir&)> File(const std::string& name) {
    return [name](const test::ScratchDir& dir) { return !dir.Write(name, "left by a killed save").empty(); };
}

std::vector<Lookalike> Lookalikes() {
    return {
        {"ATemporary", File(".board.lbr.123.tmp"), true},
        {"AnOldFile", File(".board.lbr.4294967295.old"), true},
        {"AHardLinkToTheTarget",
         [](const auto& dir) {
             fs::create_hard_link(dir.File("board.lbr"), dir.File(".board.lbr.77.old"));
             return true;
         },
         true},
        {"MoreDigitsThanARandomNumberHas", File(".board.lbr.12345678901.tmp"), false},
        {"NotDigits", File(".board.lbr.12a.tmp"), false},
        {"NoNumber", File(".board.lbr..tmp"), false},
        {"AnotherSuffix", File(".board.lbr.123.bak"), false},
        {"MoreAfterTheSuffix", File(".board.lbr.123.tmp.x"), false},
        {"NoLeadingDot", File("board.lbr.123.tmp"), false},
        {"AnotherTargets", File(".board.lbr.5.123.tmp"), false},
        {"ALink",
         [](const auto& dir) {
             dir.Write("kept.lbr", "a file the link leads to");
             fs::create_symlink("kept.lbr", dir.File(".board.lbr.123.tmp"));
             return true;
         },
         false},
        {"AFolder",
         [](const auto& dir) {
             fs::create_directory(dir.File(".board.lbr.123.old"));
             return true;
         },
         false},
        {"AnotherUsersFile",
         [](const auto& dir) {
             if (::geteuid() != 0) return false;
             const std::string path = dir.Write(".board.lbr.123.tmp", "another user's");
             test::GiveToUnprivileged(path, test::UnprivilegedIdentity().gid);
             return true;
         },
         false},
    };
}

class SaveLookalike : public test::GameTest, public ::testing::WithParamInterface<Lookalike> {};

TEST_P(SaveLookalike, IsClearedOnlyWhenItIsTheTargetsOwnLeftover) {
    Load(test::WorkedExample());
    if (!GetParam().make(dir)) GTEST_SKIP() << "only root can make this entry";
    const std::vector<std::string> before = Names(dir.Path());
    {
        const ClockAhead later;
        ASSERT_TRUE(game.SaveLabyrinth(SaveChoice::CurrentName).Has<LabyrinthWritten>());
    }
    std::vector<std::string> expected = before;
    if (GetParam().cleared) std::erase_if(expected, [](const std::string& name) { return name != "board.lbr"; });
    EXPECT_EQ(Names(dir.Path()), expected);
    EXPECT_EQ(test::ReadBytes(dir.File("board.lbr")), test::WorkedExample());
}

INSTANTIATE_TEST_SUITE_P(Entries, SaveLookalike, ::testing::ValuesIn(Lookalikes()), test::CaseName);

}  // namespace
}  // namespace vg
