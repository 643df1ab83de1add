// Where the settings file cannot be: names that lead to something other than a regular file, a kill in the middle of
// keeping a damaged file aside, and a start that finds only a copy kept aside.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "JourneyFixture.h"
#include "ScratchDir.h"
#include "journey/SettingsProgress.h"
#include "settings/SettingsSeams.h"
#include "settings/SettingsStore.h"

namespace vg::ui::test {
namespace {

namespace fs = std::filesystem;

// Made in the scratch folder; false when this user may not make it.
using MakeTarget = bool (*)(const fs::path& target);

// Making a device node normally takes privileges, so for an ordinary user this returns false and
// the case is skipped instead of failing.
bool MakeDevice(const fs::path& target) { return ::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }

// The device stands beside the target in the same scratch folder, so this case leaves two names
// there, and the test's list of expected names has to allow for the second.
bool MakeLinkToDevice(const fs::path& target) {
    const fs::path device = target.parent_path() / "null-device";
    return MakeDevice(device) && ::symlink(device.c_str(), target.c_str()) == 0;
}

// Opening a pipe for reading waits until somebody opens it for writing, so a store that simply
// opened this name could hang the whole run.
bool MakeFifo(const fs::path& target) { return ::mkfifo(target.c_str(), 0666) == 0; }

// The socket is closed again; its name stays.
bool MakeSocket(const fs::path& target) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is an array of fixed size. A path exactly as long as the array is refused too,
    // because strcpy below also writes the closing zero.
    if (target.native().size() >= sizeof address.sun_path) return false;
    std::strcpy(address.sun_path, target.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // It is bind that creates the name in the folder. Closing the descriptor afterwards does not
    // remove it, so a socket that nobody listens on stays behind.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return bound;
}

// Returns false if the folder already exists; other errors are thrown, so they fail the test and
// do not skip it.
bool MakeFolder(const fs::path& target) { return fs::create_directory(target); }

// The link holds only its own file name, which is resolved in its own folder: vantor.conf leads to
// vantor.conf, and following it never ends at a node.
bool MakeLinkToItself(const fs::path& target) { return ::symlink(target.filename().c_str(), target.c_str()) == 0; }

// One way to occupy the settings name. The reason must be the complete wording: the test looks for
// it between "cannot be used: " and a full stop.
struct TargetCase {
    const char* name;
    MakeTarget make;
    const char* reason;
};

// What stands at the name, as lstat sees it: the same node, untouched.
struct NodeFacts {
    ino_t inode;
    mode_t mode;
    dev_t device;

    // Comparing the mode compares the kind of node as well, so a regular file put in the target's
    // place is noticed even if it got the same inode number.
    bool operator==(const NodeFacts&) const = default;
};

// Uses lstat so that a link is described itself. With stat, the link to a device would give the
// device's facts and the link to itself would give an error. The status starts zeroed, so a failed
// call returns zeros after reporting the failure.
NodeFacts FactsOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return {status.st_ino, status.st_mode, status.st_rdev};
}

class SettingsTarget : public testing::TestWithParam<TargetCase> {};

TEST_P(SettingsTarget, IsRefusedWithItsReasonAndLeftAsItWasWhileTheRunRemembersInMemory) {
    const vg::test::ScratchDir folder;
    const fs::path target = folder.Path() / "vantor.conf";
    if (!GetParam().make(target)) GTEST_SKIP() << "this user cannot make " << GetParam().name;
    const NodeFacts before = FactsOf(target);
    std::vector<std::string> complaints;
    {
        // The store lives in an inner scope so that its destruction, which can write as well, is
        // over before the complaints and the folder are examined. The complaints are declared
        // outside because the callback holds a reference to them.
        SettingsStore store(QString::fromStdString(target.string()),
                            [&](const std::string& text) { complaints.push_back(text); });
        store.SetValue(QStringLiteral("view/zoom"), 4);
        store.Flush();
        EXPECT_EQ(store.Value(QStringLiteral("view/zoom")).toInt(), 4) << "the run goes on remembering";
    }
    // One complaint is expected for the whole life of the store, though it was opened, changed,
    // flushed and destroyed. The assertion stops the test here because the next check reads the
    // first element.
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("cannot be used: " + std::string(GetParam().reason) + "."), std::string::npos)
        << complaints[0];
    EXPECT_EQ(FactsOf(target), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    // A directory iterator gives names in no particular order, so they are sorted before
    // comparison. The expected list must be sorted too, which is why "null-device" goes in front
    // of "vantor.conf".
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{"vantor.conf"};
    if (GetParam().make == MakeLinkToDevice) expected.insert(expected.begin(), "null-device");
    EXPECT_EQ(names, expected) << "nothing is left beside it";
}

// The device and the link to it expect the same reason: the refusal depends on what the name leads
// to, not on the link.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsTarget,
                         testing::Values(TargetCase{"Device", MakeDevice, "a device, not a file"},
                                         TargetCase{"LinkToDevice", MakeLinkToDevice, "a device, not a file"},
                                         TargetCase{"Fifo", MakeFifo, "a pipe, not a file"},
                                         TargetCase{"Socket", MakeSocket, "a socket, not a file"},
                                         TargetCase{"Folder", MakeFolder, "a folder, not a file"},
                                         TargetCase{"LinkToItself", MakeLinkToItself, "too many symbolic links"}),
                         vg::test::CaseName);

// A store that renamed a new file over the name would replace the link with a regular file and
// leave kept.conf at zoom=2. Both checks after the scope guard against that. Nothing is flushed
// explicitly, so the change has to be in the file once the store is destroyed.
TEST(SettingsLink, ToARegularFileIsFollowedAndStaysALink) {
    const vg::test::ScratchDir folder;
    const std::string kept = folder.Write("kept.conf", "[view]\nzoom=2\n");
    const fs::path link = folder.Path() / "vantor.conf";
    fs::create_symlink("kept.conf", link);
    {
        SettingsStore store(QString::fromStdString(link.string()), [](const std::string& text) { FAIL() << text; });
        EXPECT_EQ(store.Value(QStringLiteral("view/zoom")).toInt(), 2);
        store.SetValue(QStringLiteral("view/zoom"), 3);
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(vg::test::ReadBytes(kept), "[view]\nzoom=3\n");
}

// Twenty records with a quote left open in the middle: the damaged line is lost, the rest is read.
std::string DamagedSettings() {
    // Each value equals its record's number, so a lost or shifted record shows: the line k7\best=7
    // is read back as progress/k7/best with the value 7. The broken line follows record 10,
    // leaving ten records on either side.
    std::string text = "[progress]\n";
    for (int record = 1; record <= 20; ++record) {
        text += "k" + std::to_string(record) + "\\best=" + std::to_string(record) + "\n";
        if (record == 10) text += "broken\\best=\"unbalanced\n";
    }
    return text;
}

// The child ends where a kill could come: its damaged file copied aside, the new file not yet written.
TEST(DamagedSettings, AKillBetweenTheCopyAsideAndTheNewFileLosesNoRecord) {
    const vg::test::ScratchDir folder;
    const std::string path = folder.Write("vantor.conf", DamagedSettings());
    // The child gets its own copy of the memory, so the hook it sets below is not set in the
    // parent, whose later stores run to the end.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _Exit runs no destructors, as in a kill: the child's store cannot finish its work, and
        // the child's copy of the scratch folder object cannot delete the folder the parent still
        // needs.
        AfterCopyAside() = [] { std::_Exit(0); };
        SettingsStore store(QString::fromStdString(path), [](const std::string&) {});
        // Reached only if the constructor returned without calling the hook; the status 1 then
        // fails the parent's assertion.
        std::_Exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child never reached the copy aside";
    EXPECT_EQ(vg::test::ReadBytes(path), DamagedSettings()) << "the file is still there, whole";
    EXPECT_EQ(vg::test::ReadBytes(path + ".bak-1"), DamagedSettings());

    std::vector<std::string> complaints;
    {
        // The damaged file is still in place, so this start copies it aside again. The name .bak-1
        // is taken by the interrupted run, hence .bak-2 in the complaint.
        SettingsStore store(QString::fromStdString(path), [&](const std::string& text) { complaints.push_back(text); });
        for (int record = 1; record <= 20; ++record) {
            EXPECT_EQ(store.Value(QStringLiteral("progress/k%1/best").arg(record)).toInt(), record) << record;
        }
        // The box comes after the new file.
        ASSERT_EQ(complaints.size(), 1u);
        EXPECT_NE(complaints[0].find("it is kept as " + path + ".bak-2"), std::string::npos) << complaints[0];
        // Checked while the store is still alive, so the new file must have been written by now
        // and not only at destruction.
        EXPECT_NE(vg::test::ReadBytes(path), DamagedSettings());
    }
    // A third start must find a file without damage: any complaint fails the test.
    SettingsStore again(QString::fromStdString(path), [](const std::string& text) { FAIL() << text; });
    EXPECT_EQ(again.Value(QStringLiteral("progress/k20/best")).toInt(), 20);
}

class KeptAside : public testing::Test {
protected:
    // Opens a store whose question is always answered with the given answer. The callbacks keep
    // the fixture's address, so the store must not outlive the fixture; the answer is captured by
    // value because the parameter is gone when open returns.
    std::unique_ptr<SettingsStore> open(bool answer) {
        return std::make_unique<SettingsStore>(
            path, [this](const std::string& text) { complaints.push_back(text); },
            [this, answer](const std::string& text, const std::string& caption) {
                questions.push_back(caption + "|" + text);
                return answer;
            });
    }

    vg::test::ScratchDir folder;
    // Initialised from folder, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    QString path = QString::fromStdString(folder.File("vantor.conf"));
    std::vector<std::string> questions;
    std::vector<std::string> complaints;
};

// The older copy holds 9 and the later one 7, so reading back 7 shows that the higher number was
// chosen, not the larger value or the first copy found.
TEST_F(KeptAside, AStartWithoutSettingsOffersTheLatestCopyBackAndKeepsItWhenTold) {
    folder.Write("vantor.conf.bak-1", "[progress]\nk\\best=9\n");
    const std::string latest = folder.Write("vantor.conf.bak-2", "[progress]\nk\\best=7\n");
    {
        const auto declined = open(false);
        ASSERT_EQ(questions.size(), 1u);
        // Compares only the text in front of the copy's path. If the path were missing, find would
        // give npos, substr would return the whole question, and the comparison would fail.
        EXPECT_EQ(questions[0].substr(0, questions[0].find(latest)),
                  "Restore Settings|There is no settings file, but ");
        EXPECT_TRUE(declined->WasFresh());
        EXPECT_FALSE(declined->Value(QStringLiteral("progress/k/best")).isValid());
    }
    EXPECT_FALSE(fs::exists(path.toStdString())) << "a declined copy writes nothing";
    const auto restored = open(true);
    EXPECT_FALSE(restored->WasFresh());
    EXPECT_EQ(restored->Value(QStringLiteral("progress/k/best")).toInt(), 7);
    // Read while the restored store is still open, so the file cannot come from its destruction.
    EXPECT_EQ(vg::test::ReadBytes(path.toStdString()), "[progress]\nk\\best=7\n") << "written at once";
    EXPECT_EQ(vg::test::ReadBytes(latest), "[progress]\nk\\best=7\n") << "the copy stays";
    EXPECT_TRUE(complaints.empty());
}

// The question would be answered with yes, yet neither name yields settings: the first is a
// folder, the second holds text that is not settings. Exactly one complaint is expected, about the
// second, so the folder is passed over without a word.
TEST_F(KeptAside, ACopyThatIsNoSettingsFileIsNamedAndTheStartIsAFirstStart) {
    fs::create_directory(folder.Path() / "vantor.conf.bak-1");
    folder.Write("vantor.conf.bak-2", "not settings\n");
    const auto store = open(true);
    EXPECT_TRUE(store->WasFresh());
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find(folder.File("vantor.conf.bak-2") + " cannot be read"), std::string::npos)
        << complaints[0];
}

}  // namespace
}  // namespace vg::ui::test
