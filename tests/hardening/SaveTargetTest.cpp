// What a save may write, for the game's Save and every vantor-cli writer: something other than a regular
// file is refused with its reason and left as it was, a link planted by another user in a shared folder
// is not followed, a link to a regular file is written through and stays, and every name the folder allows
// can be saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "GameFixture.h"
#include "HostileFiles.h"
#include "Unprivileged.h"
#include "Writers.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

const std::string NotFollowed = "another user's link in a shared folder, not followed";

struct SaveTargetCase {
    const char* name;
    // Makes the target in the scratch folder and returns its name; nullopt when the suite's user cannot.
    std::function<std::optional<std::string>(const test::ScratchDir&)> make;
    std::string why;      // the refusal's reason; empty when the save goes through
    const char* written;  // for a save that goes through: the file in the scratch folder that receives it
    friend void PrintTo(const SaveTargetCase& c, std::ostream* out) { *out << c.name; }
};

std::string Link(const test::ScratchDir& scratch, const std::string& name, const std::string& to) {
    fs::create_symlink(to, scratch.File(name));
    return scratch.File(name);
}

// A character device with /dev/null's numbers, so that even a wrong write would harm nothing.
std::optional<std::string> MakeDevice(const test::ScratchDir& scratch) {
    const std::string path = scratch.File("device.lbr");
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return std::nullopt;
    return path;
}

enum class LinkTo { File, Folder };

// A sticky folder anyone may write, owned by `folderOwner`, holding a link that belongs to `linkOwner`: to
// victim.lbr beside the folder, or to the folder "victims" beside it, which holds victim.lbr. Returns the name
// that leads through the link to victim.lbr; only root can hand the link or the folder to another user.
std::optional<std::string> LinkInAStickyFolder(const test::ScratchDir& scratch, uid_t folderOwner, uid_t linkOwner,
                                               LinkTo to = LinkTo::File) {
    if (::geteuid() != 0 && (folderOwner != ::geteuid() || linkOwner != ::geteuid())) return std::nullopt;
    scratch.Write("victim.lbr", test::UnsolvedWorkedExample());
    fs::create_directory(scratch.File("victims"));
    scratch.Write("victims/victim.lbr", test::UnsolvedWorkedExample());
    fs::create_directory(scratch.File("shared"));
    fs::permissions(scratch.File("shared"), fs::perms::all | fs::perms::sticky_bit);
    const std::string link = to == LinkTo::File ? Link(scratch, "shared/link.lbr", "../victim.lbr")
                                                : Link(scratch, "shared/link", "../victims");
    if (::lchown(link.c_str(), linkOwner, static_cast<gid_t>(-1)) != 0 ||
        ::chown(scratch.File("shared").c_str(), folderOwner, static_cast<gid_t>(-1)) != 0) {
        return std::nullopt;
    }
    return to == LinkTo::File ? link : link + "/victim.lbr";
}

uid_t Another() { return test::UnprivilegedIdentity().uid == ::geteuid() ? 0 : test::UnprivilegedIdentity().uid; }

std::vector<SaveTargetCase> SaveTargetCases() {
    const std::string device = "a device, not a file";
    return {
        {"Fifo", [](const auto& scratch) { return test::MakeFifo(scratch); }, "a pipe, not a file", nullptr},
        {"Socket", [](const auto& scratch) { return test::MakeSocket(scratch); }, "a socket, not a file", nullptr},
        {"Device", MakeDevice, device, nullptr},
        {"LinkToADevice",
         [](const auto& scratch) -> std::optional<std::string> {
             if (!MakeDevice(scratch)) return std::nullopt;
             return Link(scratch, "link.lbr", "device.lbr");
         },
         device, nullptr},
        {"LinkToAFolder",
         [](const auto& scratch) {
             fs::create_directory(scratch.File("folder"));
             return Link(scratch, "link.lbr", "folder");
         },
         "a folder, not a file", nullptr},
        {"LinksInACircle",
         [](const auto& scratch) {
             Link(scratch, "other.lbr", "link.lbr");
             return Link(scratch, "link.lbr", "other.lbr");
         },
         "too many symbolic links", nullptr},
        {"AnotherUsersLinkInAStickyFolder",
         [](const auto& scratch) { return LinkInAStickyFolder(scratch, ::geteuid(), Another()); }, NotFollowed,
         nullptr},
        {"TheFolderOwnersLinkInAStickyFolder",
         [](const auto& scratch) { return LinkInAStickyFolder(scratch, Another(), Another()); }, "", "victim.lbr"},
        {"OwnLinkInAStickyFolder",
         [](const auto& scratch) { return LinkInAStickyFolder(scratch, Another(), ::geteuid()); }, "", "victim.lbr"},
        {"AnotherUsersFolderLinkInAStickyFolder",
         [](const auto& scratch) { return LinkInAStickyFolder(scratch, ::geteuid(), Another(), LinkTo::Folder); },
         NotFollowed, nullptr},
        {"AnotherUsersFolderLinkReachedThroughOwnLink",
         [](const auto& scratch) -> std::optional<std::string> {
             if (!LinkInAStickyFolder(scratch, ::geteuid(), Another(), LinkTo::Folder)) return std::nullopt;
             return Link(scratch, "mine.lbr", "shared/link/victim.lbr");
         },
         NotFollowed, nullptr},
        {"TheFolderOwnersFolderLinkInAStickyFolder",
         [](const auto& scratch) { return LinkInAStickyFolder(scratch, Another(), Another(), LinkTo::Folder); }, "",
         "victims/victim.lbr"},
        {"OwnFolderLinkInAStickyFolder",
         [](const auto& scratch) { return LinkInAStickyFolder(scratch, Another(), ::geteuid(), LinkTo::Folder); }, "",
         "victims/victim.lbr"},
        {"FolderLinkThenItsParent",
         [](const auto& scratch) {
             fs::create_directories(scratch.File("deep/er"));
             scratch.Write("real.lbr", test::UnsolvedWorkedExample());
             scratch.Write("deep/real.lbr", test::UnsolvedWorkedExample());
             // Up from where the link leads, as the kernel goes: deep/er/.. is deep, not the scratch folder.
             Link(scratch, "up", "deep/er");
             return scratch.File("up/../real.lbr");
         },
         "", "deep/real.lbr"},
        {"RelativeLinksToARegularFile",
         [](const auto& scratch) {
             scratch.Write("real.lbr", test::UnsolvedWorkedExample());
             fs::create_directory(scratch.File("folder"));
             Link(scratch, "folder/second.lbr", "../real.lbr");
             return Link(scratch, "link.lbr", "folder/second.lbr");
         },
         "", "real.lbr"},
        {"AbsoluteLinkToARegularFile",
         [](const auto& scratch) {
             return Link(scratch, "link.lbr", scratch.Write("real.lbr", test::UnsolvedWorkedExample()));
         },
         "", "real.lbr"},
        {"DanglingLink", [](const auto& scratch) { return Link(scratch, "link.lbr", "absent.lbr"); }, "", "absent.lbr"},
    };
}

// Every entry below the folder as lstat sees it: its type, mode and owner, and its bytes or where it links.
std::map<std::string, std::string> Entries(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (name == "stdout.txt" || name == "stderr.txt") continue;
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        std::string& description = entries[name];
        description = std::to_string(status.st_mode) + " " + std::to_string(status.st_uid) + " ";
        if (S_ISLNK(status.st_mode)) description += fs::read_symlink(entry.path()).string();
        if (S_ISREG(status.st_mode)) description += test::ReadBytes(entry.path().string());
        if (S_ISCHR(status.st_mode)) description += std::to_string(status.st_rdev);
    }
    return entries;
}

// Whether a program can read the name as a file at all; solve --record reads its file before it writes.
bool OpensAsAFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    const bool file = fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (fd >= 0) ::close(fd);
    return file;
}

class SaveTargets : public ::testing::TestWithParam<std::tuple<SaveTargetCase, test::Writer>> {
protected:
    test::ScratchDir scratch;
    const std::string source = scratch.Write("source.lbr", test::WorkedExample());
};

TEST_P(SaveTargets, AreRefusedWithTheirReasonAndUnchangedOrWrittenThrough) {
    const auto& [target, writer] = GetParam();
    const std::optional<std::string> name = target.make(scratch);
    if (!name) GTEST_SKIP() << "only root can make this target";
    // solve --record reads the file first: what cannot be read is refused by the reader, unwritten.
    const bool readFirst = writer == test::Writer::SolveRecord && !OpensAsAFile(*name);
    std::map<std::string, std::string> expected = Entries(scratch.Path());
    const test::WriteRun run = test::Write(scratch, writer, source, *name);
    std::map<std::string, std::string> after = Entries(scratch.Path());

    if (readFirst) {
        EXPECT_FALSE(run.ok);
        EXPECT_TRUE(run.message.starts_with("Cannot open file " + *name)) << run.message;
    } else if (!target.why.empty()) {
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.message, "Cannot create file " + *name + ": " + target.why);
    } else {
        EXPECT_TRUE(run.ok) << run.message;
        EXPECT_EQ(run.message, "");
        const std::string written = scratch.File(target.written);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(written)));
        EXPECT_TRUE(test::ReadBytes(written).starts_with("Ver 1.0\r\n"));
        EXPECT_NE(after[target.written], expected[target.written]);
        after.erase(target.written);
        expected.erase(target.written);
    }
    EXPECT_EQ(after, expected) << "something else was changed, or a temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveTargets,
                         ::testing::Combine(::testing::ValuesIn(SaveTargetCases()),
                                            ::testing::ValuesIn(test::EveryWriter)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    test::WriterName(std::get<1>(info.param));
                         });

struct NameLength {
    const char* name;
    std::size_t bytes;
    std::string why;  // the refusal's reason; empty when the save goes through
    friend void PrintTo(const NameLength& c, std::ostream* out) { *out << c.name; }
};

class LongNames : public ::testing::TestWithParam<std::tuple<NameLength, test::Writer>> {
protected:
    test::ScratchDir scratch;
    const std::string source = scratch.Write("source.lbr", test::WorkedExample());
};

// Up to the longest name the folder allows, saved over a file of that name, so that the names the save keeps
// beside it for a moment must fit as well; a longer name is refused as too long.
TEST_P(LongNames, AreSavedUpToTheLongestTheFolderAllows) {
    const auto& [length, writer] = GetParam();
    const std::string name = std::string(length.bytes - 4, 'n') + ".lbr";
    const std::string target = scratch.File(name);
    if (length.why.empty()) scratch.Write(name, test::UnsolvedWorkedExample());
    const test::WriteRun run = test::Write(scratch, writer, source, target);
    std::map<std::string, std::string> after = Entries(scratch.Path());
    if (length.why.empty()) {
        EXPECT_TRUE(run.ok) << run.message;
        EXPECT_TRUE(test::ReadBytes(target).starts_with("Ver 1.0\r\n"));
        EXPECT_NE(test::ReadBytes(target), test::UnsolvedWorkedExample());
        after.erase(name);
    } else if (writer == test::Writer::SolveRecord) {
        EXPECT_FALSE(run.ok);  // it reads the file first
    } else {
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.message, "Cannot create file " + target + ": " + length.why);
    }
    after.erase("source.lbr");
    EXPECT_EQ(after, (std::map<std::string, std::string>{})) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Names, LongNames,
                         ::testing::Combine(::testing::Values(NameLength{"Bytes240", 240, ""},
                                                              NameLength{"Bytes255", 255, ""},
                                                              NameLength{"Bytes256", 256, "the name is too long"}),
                                            ::testing::ValuesIn(test::EveryWriter)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    test::WriterName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace vg
