// Saves that cannot be written: the message is shown, the old file and the game stay as they were.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "GameSnapshot.h"
#include "Lines.h"
#include "NamedNewFiles.h"
#include "RecordingFront.h"
#include "ScratchDir.h"
#include "Unprivileged.h"
#include "WorkedExample.h"
#include "files/FileIO.h"
#include "files/FlushCalls.h"
#include "session/Game.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// The worked example with LF line ends and a long tail: the game would write different, shorter bytes.
std::string OldFileText() {
    std::string text;
    for (const std::string& line : test::WorkedExampleLines()) text += line + "\n";
    for (int i = 0; i < 200; ++i) text += "a line the reader never looks at\n";
    return text;
}

// Every file below the folder, with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files[entry.path().string()] = entry.is_regular_file() ? test::ReadBytes(entry.path().string()) : "(folder)";
    }
    return files;
}

enum class SaveWay { Dialog, FileLastUsed };

// What makes the save fail besides the target itself.
enum class Fault { None, DiskFull, FileFlushFails, FolderFlushFails, Unprivileged };

struct FailingSave {
    const char* name;
    std::function<std::string(const test::ScratchDir&)> prepareTarget;  // returns the file name to save to
    SaveWay way;
    Fault fault;
    const char* why;  // what the message says after the file's name
    friend void PrintTo(const FailingSave& save, std::ostream* out) { *out << save.name; }
};

// Makes the flush numbered `failing` (from 1: the new file, then its folder) fail as a dying disk would.
class FailingFlush {
public:
    explicit FailingFlush(int failing) : previous_(std::exchange(FlushToDisk(), &Flush)) {
        count_ = 0;
        failing_ = failing;
    }
    FailingFlush(const FailingFlush&) = delete;
    FailingFlush& operator=(const FailingFlush&) = delete;
    ~FailingFlush() { FlushToDisk() = previous_; }

private:
    static int Flush(int descriptor) {
        if (++count_ != failing_) return ::fsync(descriptor);
        errno = EIO;
        return -1;
    }
    static inline int count_ = 0;
    static inline int failing_ = 0;
    FlushCall previous_;
};

// A folder below the scratch folder that the unprivileged user may write, holding one file of theirs.
std::string UnprivilegedFile(const test::ScratchDir& scratch, const std::string& name, fs::perms folderMode,
                             fs::perms fileMode) {
    const fs::path folder = scratch.Path() / "theirs";
    fs::create_directory(folder);
    const std::string file = scratch.Write("theirs/" + name, OldFileText());
    const test::Identity identity = test::UnprivilegedIdentity();
    test::GiveToUnprivileged(folder, identity.gid);
    test::GiveToUnprivileged(file, identity.gid);
    fs::permissions(file, fileMode);
    fs::permissions(folder, folderMode);
    return file;
}

constexpr rlim_t DiskRoom = 100;  // bytes; the game's file is longer

class FailingSaves : public ::testing::Test {
protected:
    void SetUp() override {
        oldFile = scratch.Write("old.lbr", OldFileText());
        game.Start();
        ASSERT_TRUE(game.LoadLabyrinth(oldFile).Has<LabyrinthBegun>());
        game.FormKeyDown(Key::Up);
        window.Take();
    }

    // Saves and says what went wrong, if anything, with the save itself.
    std::string SaveAndListProblems(const std::string& target, SaveWay way, const std::string& why) {
        const test::GameSnapshot before = test::TakeSnapshot(game, window);
        std::vector<std::string> expectedCalls{"Error Cannot create file " + target + ": " + why};
        if (way == SaveWay::Dialog) {
            window.saveNames.push_back(target);
            expectedCalls.insert(expectedCalls.begin(), "AskSave");
        }
        const bool saved = game.SaveLabyrinth(way == SaveWay::Dialog ? SaveChoice::AskName : SaveChoice::CurrentName)
                               .Has<LabyrinthWritten>();
        std::string problems;
        if (saved) problems += "the save reports success; ";
        if (const auto calls = window.Take(); calls != expectedCalls) {
            problems += "not the expected message: " + (calls.empty() ? std::string("none") : calls.back()) + "; ";
        }
        const std::string changed = test::Differences(before, test::TakeSnapshot(game, window));
        if (!changed.empty()) problems += "changed: " + changed;
        return problems;
    }

    // The same in a child process whose files may not grow beyond DiskRoom, as on a full disk.
    std::string SaveOnFullDiskAndListProblems(const std::string& target, SaveWay way, const std::string& why) {
        const pid_t child = fork();
        if (child == 0) {
            IgnoreFileSizeSignal();  // as each program's main does
            const rlimit limit{DiskRoom, DiskRoom};
            setrlimit(RLIMIT_FSIZE, &limit);
            const std::string problems = SaveAndListProblems(target, way, why);
            std::cerr << problems << std::flush;
            _exit(problems.empty() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
        return WEXITSTATUS(status) == 0 ? "" : "see the child's output above";
    }

    std::string SaveWithFaultAndListProblems(const std::string& target, const FailingSave& save) {
        switch (save.fault) {
        case Fault::None: break;
        case Fault::DiskFull: return SaveOnFullDiskAndListProblems(target, save.way, save.why);
        case Fault::FileFlushFails: {
            const FailingFlush failing(1);
            return SaveAndListProblems(target, save.way, save.why);
        }
        case Fault::FolderFlushFails: {
            const FailingFlush failing(2);
            return SaveAndListProblems(target, save.way, save.why);
        }
        case Fault::Unprivileged:
            return test::RunUnprivileged([&] { return SaveAndListProblems(target, save.way, save.why); });
        }
        return SaveAndListProblems(target, save.way, save.why);
    }

    void ExpectFails(const FailingSave& save) {
        const std::string target = save.prepareTarget(scratch);
        const auto filesBefore = Contents(scratch.Path());
        EXPECT_EQ(SaveWithFaultAndListProblems(target, save), "");
        EXPECT_EQ(Contents(scratch.Path()), filesBefore) << "a file was changed, or a temporary one left behind";
    }

    test::ScratchDir scratch;
    std::string oldFile;
    test::RecordingFront window;
    test::DrivenGame game{window};
};

std::string TheFileRead(const test::ScratchDir& scratch) { return scratch.File("old.lbr"); }
std::string ANewFile(const test::ScratchDir& scratch) { return scratch.File("new.lbr"); }
std::string AnotherFile(const test::ScratchDir& scratch) {
    return scratch.Write("other.lbr", OldFileText() + OldFileText());
}

// What the faults' failed calls say: EFBIG from the write, EIO from the flush.
constexpr const char* SizeLimitReached = "the file size limit was reached";
constexpr const char* DeviceFailed = "the device reported an error";

std::vector<FailingSave> FailingSaveCases() {
    return {
        {"FolderDoesNotExist", [](const auto& scratch) { return scratch.File("missing/new.lbr"); }, SaveWay::Dialog,
         Fault::None, "the folder does not exist"},
        {"NameIsAFolder",
         [](const auto& scratch) {
             fs::create_directory(scratch.File("folder.lbr"));
             return scratch.File("folder.lbr");
         },
         SaveWay::Dialog, Fault::None, "a folder, not a file"},
        {"ParentIsAFile",
         [](const auto& scratch) {
             scratch.Write("plain.txt", "not a folder");
             return scratch.File("plain.txt/new.lbr");
         },
         SaveWay::Dialog, Fault::None, "a part of the path is not a folder"},
        {"DiskFillsUpOverTheFileRead", TheFileRead, SaveWay::FileLastUsed, Fault::DiskFull, SizeLimitReached},
        {"DiskFillsUpOverAnotherFile", AnotherFile, SaveWay::Dialog, Fault::DiskFull, SizeLimitReached},
        {"DiskFillsUpOnANewFile", ANewFile, SaveWay::Dialog, Fault::DiskFull, SizeLimitReached},
        {"FileFlushFailsOverTheFileRead", TheFileRead, SaveWay::FileLastUsed, Fault::FileFlushFails, DeviceFailed},
        {"FileFlushFailsOnANewFile", ANewFile, SaveWay::Dialog, Fault::FileFlushFails, DeviceFailed},
        {"FolderFlushFailsOverTheFileRead", TheFileRead, SaveWay::FileLastUsed, Fault::FolderFlushFails, DeviceFailed},
        {"FolderFlushFailsOverAnotherFile", AnotherFile, SaveWay::Dialog, Fault::FolderFlushFails, DeviceFailed},
        {"FolderFlushFailsOnANewFile", ANewFile, SaveWay::Dialog, Fault::FolderFlushFails, DeviceFailed},
        {"ReadOnlyFileInAWritableFolder",
         [](const auto& scratch) {
             return UnprivilegedFile(scratch, "read-only.lbr", fs::perms::owner_all | fs::perms::group_read,
                                     fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         SaveWay::Dialog, Fault::Unprivileged, "permission denied"},
    };
}

std::vector<FailingSave> DialogSaveCases() {
    std::vector<FailingSave> dialogSaves;
    for (const FailingSave& save : FailingSaveCases())
        if (save.way == SaveWay::Dialog) dialogSaves.push_back(save);
    return dialogSaves;
}

class FailingSaveCase : public FailingSaves, public ::testing::WithParamInterface<FailingSave> {};

TEST_P(FailingSaveCase, ShowsTheMessageAndKeepsOldFilesAndGameAsTheyWere) { ExpectFails(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, FailingSaveCase, ::testing::ValuesIn(FailingSaveCases()), test::CaseName);

class FailingDialogSave : public FailingSaves, public ::testing::WithParamInterface<FailingSave> {};

TEST_P(FailingDialogSave, AfterEditingTheLabyrinthStaysUnstored) {
    game.Edit1Click();
    game.EditAtPoint(40, 31);  // the wall right of cell (1, 1)
    window.okCancelAnswers = {true};
    game.OKButtonClick();
    ASSERT_FALSE(game.Record().LabyrinthStored());
    window.Take();
    ExpectFails(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingDialogSave, ::testing::ValuesIn(DialogSaveCases()), test::CaseName);

// Run as an unprivileged user even under root, who may write into read-only folders.
TEST_F(FailingSaves, AReadOnlyFolderRefusesTheSave) {
    const std::string target = UnprivilegedFile(scratch, "old.lbr", fs::perms::owner_read | fs::perms::owner_exec,
                                                fs::perms::owner_read | fs::perms::owner_write);
    ExpectFails({"ReadOnlyFolder", [&](const auto&) { return target; }, SaveWay::Dialog, Fault::Unprivileged,
                 "permission denied"});
    fs::permissions(scratch.Path() / "theirs", fs::perms::owner_all);
}

// Another user's file in a sticky folder anyone may write cannot be replaced, though the user may write it:
// the rename is refused. Nothing is left behind that only its owners could remove, no second name of the old
// file among them.
TEST_F(FailingSaves, AnotherUsersFileInASharedStickyFolderIsRefusedAndNothingIsLeft) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a file of another user's";
    const fs::path folder = scratch.Path() / "shared";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
    const std::string target = scratch.Write("shared/theirs.lbr", OldFileText());
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    ExpectFails({"AnotherUsersFileInASharedStickyFolder", [&](const auto&) { return target; }, SaveWay::Dialog,
                 Fault::Unprivileged, "permission denied"});
}

class WritableFileSave : public FailingSaves, public ::testing::WithParamInterface<bool> {};

// A save over a writable file keeps its mode, and its owner and group where the user may set
// them; as root everything is kept, as an unprivileged user the group it belongs to.
TEST_P(WritableFileSave, KeepsItsModeOwnerAndGroup) {
    const bool unprivileged = GetParam();
    const test::Identity identity = test::UnprivilegedIdentity();
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    const std::string target = UnprivilegedFile(scratch, "kept.lbr", fs::perms::owner_all, mode);
    test::GiveToUnprivileged(target, identity.extra);
    const auto save = [&] {
        window.saveNames.push_back(target);
        return game.SaveLabyrinth(SaveChoice::AskName).Has<LabyrinthWritten>() ? std::string() : "the save failed";
    };
    EXPECT_EQ(unprivileged ? test::RunUnprivileged(save) : save(), "");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(test::ReadBytes(target), test::WorkedExample());
    EXPECT_EQ(status.st_mode & 07777, static_cast<mode_t>(mode));
    EXPECT_EQ(status.st_uid, identity.uid);
    EXPECT_EQ(status.st_gid, identity.extra);
}

INSTANTIATE_TEST_SUITE_P(Users, WritableFileSave, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Unprivileged" : "TheSuitesUser"); });

// The attributes of a file that a save must keep, by name: the user's own and the access ACL.
std::map<std::string, std::string> KeptAttributes(const std::string& path) {
    std::map<std::string, std::string> attributes;
    std::string names(4096, '\0');
    const ssize_t length = ::listxattr(path.c_str(), names.data(), names.size());
    for (std::size_t at = 0; length > 0 && at < static_cast<std::size_t>(length);) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        if (!name.starts_with("user.") && name != "system.posix_acl_access") continue;
        std::string value(8192, '\0');
        const ssize_t size = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
        attributes[name] = value;
    }
    return attributes;
}

// An access ACL in the kernel's form (version 2, then tag, permissions and id of each entry, little-endian)
// that lets one more user read the file besides its owner.
std::string AclLettingReadBy(uid_t reader) {
    std::string acl;
    const auto add = [&acl](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) acl.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    add(2, 4);
    const std::uint32_t none = 0xffffffff;
    for (const auto& [tag, permissions, id] :
         {std::tuple{0x01u, 6u, none}, std::tuple{0x02u, 4u, std::uint32_t{reader}}, std::tuple{0x04u, 0u, none},
          std::tuple{0x10u, 4u, none}, std::tuple{0x20u, 0u, none}}) {
        add(tag, 2);
        add(permissions, 2);
        add(id, 4);
    }
    return acl;
}

class AttributesSave : public FailingSaves, public ::testing::WithParamInterface<std::tuple<test::NewFileWay, bool>> {};

// A save over a file keeps its extended attributes, a long one (3,000 bytes) among them, and
// its ACL where the file system has ACLs, whichever way the new file is written and whoever saves.
TEST_P(AttributesSave, KeepsTheExtendedAttributesOfTheFileReplaced) {
    const auto [way, unprivileged] = GetParam();
    const std::string target =
        UnprivilegedFile(scratch, "kept.lbr", fs::perms::owner_all, fs::perms::owner_read | fs::perms::owner_write);
    for (const auto& [name, value] : std::map<std::string, std::string>{{"user.vantor.note", "kept"},
                                                                        {"user.vantor.long", std::string(3000, 'x')}}) {
        if (::setxattr(target.c_str(), name.c_str(), value.data(), value.size(), 0) != 0) {
            GTEST_SKIP() << "the file system refuses user attributes: " << std::strerror(errno);
        }
    }
    const std::string acl = AclLettingReadBy(4242);
    if (::setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
        std::cerr << "no ACL on this file system: " << std::strerror(errno) << "\n";
    }
    const std::map<std::string, std::string> attributes = KeptAttributes(target);
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    std::optional<test::NamedNewFiles> named;
    if (way == test::NewFileWay::Named) named.emplace();
    const auto save = [&] {
        window.saveNames.push_back(target);
        return game.SaveLabyrinth(SaveChoice::AskName).Has<LabyrinthWritten>() ? std::string() : "the save failed";
    };
    EXPECT_EQ(unprivileged ? test::RunUnprivileged(save) : save(), "");
    EXPECT_EQ(test::ReadBytes(target), test::WorkedExample());
    EXPECT_EQ(KeptAttributes(target), attributes);
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

INSTANTIATE_TEST_SUITE_P(Ways, AttributesSave,
                         ::testing::Combine(::testing::Values(test::NewFileWay::Unnamed, test::NewFileWay::Named),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == test::NewFileWay::Named ? "Named"
                                                                                                   : "Unnamed") +
                                    (std::get<1>(info.param) ? "Unprivileged" : "TheSuitesUser");
                         });

// Of the folders on the way the save needs only what any open needs: that they may be searched, not listed.
TEST_F(FailingSaves, ASaveGoesThroughAFolderTheUserMayOnlySearch) {
    const std::string target =
        UnprivilegedFile(scratch, "kept.lbr", fs::perms::owner_all, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(scratch.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    window.saveNames.push_back(target);
    EXPECT_EQ(test::RunUnprivileged([&] {
                  return game.SaveLabyrinth(SaveChoice::AskName).Has<LabyrinthWritten>() ? std::string()
                                                                                         : "the save failed";
              }),
              "");
    EXPECT_EQ(test::ReadBytes(target), test::WorkedExample());
}

TEST_F(FailingSaves, TheSameSaveSucceedsWhenThereIsRoom) {
    const std::string target = scratch.File("new.lbr");
    window.saveNames.push_back(target);
    ASSERT_TRUE(game.SaveLabyrinth(SaveChoice::AskName).Has<LabyrinthWritten>());
    EXPECT_EQ(test::ReadBytes(target), test::WorkedExample());
    EXPECT_EQ(game.Record().Source(), FileSourceSave);
}

}  // namespace
}  // namespace vg
