// Saves that cannot be written: the message is shown, the old file and the game stay as they were.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "GameSnapshot.h"
#include "Lines.h"
#include "WorkedExample.h"
#include "RecordingWindow.h"
#include "ScratchDir.h"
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

struct FailingSave {
    const char* name;
    std::function<std::string(const test::ScratchDir&)> prepareTarget;  // returns the file name to save to
    SaveWay way;
    bool diskFillsUp;
};

constexpr rlim_t DiskRoom = 100;  // bytes; the game's file is longer

class FailingSaves : public ::testing::Test {
protected:
    void SetUp() override {
        oldFile = scratch.Write("old.lbr", OldFileText());
        game.Start();
        ASSERT_TRUE(game.LoadLabyrinth(oldFile));
        game.FormKeyDown(Key::Up);
        window.Take();
    }

    // Saves and says what went wrong, if anything, with the save itself.
    std::string SaveAndListProblems(const std::string& target, SaveWay way) {
        const test::GameSnapshot before = test::TakeSnapshot(game, window);
        std::vector<std::string> expectedCalls{"Error Cannot create file " + target};
        if (way == SaveWay::Dialog) {
            window.saveNames.push_back(target);
            expectedCalls.insert(expectedCalls.begin(), "AskSave");
        }
        const bool saved = game.SaveLabyrinth(way == SaveWay::Dialog);
        std::string problems;
        if (saved) problems += "the save reports success; ";
        if (window.Take() != expectedCalls) problems += "not the expected message; ";
        const std::string changed = test::Differences(before, test::TakeSnapshot(game, window));
        if (!changed.empty()) problems += "changed: " + changed;
        return problems;
    }

    // The same in a child process whose files may not grow beyond DiskRoom, as on a full disk.
    std::string SaveOnFullDiskAndListProblems(const std::string& target, SaveWay way) {
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{DiskRoom, DiskRoom};
            setrlimit(RLIMIT_FSIZE, &limit);
            const std::string problems = SaveAndListProblems(target, way);
            std::cerr << problems << std::flush;
            _exit(problems.empty() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
        return WEXITSTATUS(status) == 0 ? "" : "see the child's output above";
    }

    void ExpectFails(const FailingSave& save) {
        const std::string target = save.prepareTarget(scratch);
        const auto filesBefore = Contents(scratch.Path());
        const std::string problems = save.diskFillsUp ? SaveOnFullDiskAndListProblems(target, save.way)
                                                      : SaveAndListProblems(target, save.way);
        EXPECT_EQ(problems, "");
        EXPECT_EQ(Contents(scratch.Path()), filesBefore) << "a file was changed, or a temporary one left behind";
    }

    test::ScratchDir scratch;
    std::string oldFile;
    test::RecordingWindow window;
    Game game{window};
};

std::vector<FailingSave> FailingSaveCases() {
    return {
        {"FolderDoesNotExist", [](const auto& scratch) { return scratch.File("missing/new.lbr"); }, SaveWay::Dialog,
         false},
        {"NameIsAFolder",
         [](const auto& scratch) {
             fs::create_directory(scratch.File("folder.lbr"));
             return scratch.File("folder.lbr");
         },
         SaveWay::Dialog, false},
        {"ParentIsAFile",
         [](const auto& scratch) {
             scratch.Write("plain.txt", "not a folder");
             return scratch.File("plain.txt/new.lbr");
         },
         SaveWay::Dialog, false},
        {"DiskFillsUpOverTheFileRead", [](const auto& scratch) { return scratch.File("old.lbr"); },
         SaveWay::FileLastUsed, true},
        {"DiskFillsUpOverAnotherFile",
         [](const auto& scratch) { return scratch.Write("other.lbr", OldFileText() + OldFileText()); },
         SaveWay::Dialog, true},
        {"DiskFillsUpOnANewFile", [](const auto& scratch) { return scratch.File("new.lbr"); }, SaveWay::Dialog, true},
    };
}

TEST_F(FailingSaves, EachShowsTheMessageAndKeepsOldFilesAndGameAsTheyWere) {
    for (const FailingSave& save : FailingSaveCases()) {
        SCOPED_TRACE(save.name);
        ExpectFails(save);
    }
}

TEST_F(FailingSaves, AfterEditingTheLabyrinthStaysUnstored) {
    game.Edit1Click();
    game.EditAtPoint(40, 31);  // the wall right of cell (1, 1)
    window.okCancelAnswers = {true};
    game.OKButtonClick();
    ASSERT_FALSE(game.Record().LabyrinthStored());
    window.Take();
    for (const FailingSave& save : FailingSaveCases()) {
        if (save.way != SaveWay::Dialog) continue;
        SCOPED_TRACE(save.name);
        ExpectFails(save);
    }
}

TEST_F(FailingSaves, AReadOnlyFolderRefusesTheSave) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const fs::path folder = scratch.Path() / "read-only";
    fs::create_directory(folder);
    const std::string target = scratch.Write("read-only/old.lbr", OldFileText());
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectFails({"ReadOnlyFolder", [&](const auto&) { return target; }, SaveWay::Dialog, false});
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(FailingSaves, TheSameSaveSucceedsWhenThereIsRoom) {
    const std::string target = scratch.File("new.lbr");
    window.saveNames.push_back(target);
    ASSERT_TRUE(game.SaveLabyrinth(true));
    EXPECT_EQ(test::ReadBytes(target), test::WorkedExample());
    EXPECT_EQ(game.Record().Source(), FileSourceSave);
}

}  // namespace
}  // namespace vg
