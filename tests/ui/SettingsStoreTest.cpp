// What the game remembers: the store's failures, the records per labyrinth and the recent files.
#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>

#include "GameFixture.h"
#include "JourneyFixture.h"
#include "ScratchDir.h"
#include "journey/Progress.h"
#include "journey/RecentFiles.h"
#include "settings/SettingsStore.h"

namespace vg::ui::test {
namespace {

// An INI file with a section that never closes: QSettings reports a format error.
const std::string CorruptSettings = "[progress\nbroken line\n[recent]\nfiles=/somewhere/a.lbr\n";

class Store : public testing::Test {
protected:
    std::unique_ptr<SettingsStore> open(const QString& path) {
        return std::make_unique<SettingsStore>(std::make_unique<QSettings>(path, QSettings::IniFormat),
                                               [this](const std::string& text) { complaints.push_back(text); });
    }
    QString file(const std::string& name) { return QString::fromStdString(folder.File(name)); }

    vg::test::ScratchDir folder;
    std::vector<std::string> complaints;
};

TEST_F(Store, KeepsValuesBetweenRuns) {
    open(file("good.conf"))->SetValue(QStringLiteral("a/b"), 3);
    EXPECT_EQ(open(file("good.conf"))->Value(QStringLiteral("a/b")).toInt(), 3);
    EXPECT_TRUE(complaints.empty());
}

TEST_F(Store, ACorruptFileIsNeitherReadNorOverwrittenAndComplainedOfOnce) {
    const std::string path = folder.Write("corrupt.conf", CorruptSettings);
    const auto store = open(QString::fromStdString(path));
    EXPECT_FALSE(store->Value(QStringLiteral("recent/files")).isValid());
    store->SetValue(QStringLiteral("a/b"), 3);
    store->SetValue(QStringLiteral("a/c"), 4);
    // The run still remembers what it was told.
    EXPECT_EQ(store->Value(QStringLiteral("a/b")).toInt(), 3);
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("cannot be read"), std::string::npos) << complaints[0];
    EXPECT_EQ(vg::test::ReadBytes(path), CorruptSettings);
}

TEST_F(Store, AFileThatCannotBeWrittenIsComplainedOfOnceAndTheRunGoesOn) {
    // A plain file where the store's folder should be: nothing can be created under it, even by root.
    folder.Write("blocked", "");
    const auto store = open(file("blocked/vantor.conf"));
    for (int value = 1; value <= 3; ++value) store->SetValue(QStringLiteral("a/b"), value);
    EXPECT_EQ(store->Value(QStringLiteral("a/b")).toInt(), 3);
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("cannot be written"), std::string::npos) << complaints[0];
}

// A game left in a labyrinth: kept and forgotten in the file, or in memory for the run where the file cannot be
// written; a value that is not a list of moves is no game.
TEST_F(Store, TheGameLeftInALabyrinthIsKeptAndForgotten) {
    const LeftGame left{vg::test::MovesOf("UULP"), true};
    folder.Write("blocked", "");
    for (const QString& path : {file("good.conf"), file("blocked/vantor.conf")}) {
        const auto store = open(path);
        Progress progress(*store);
        EXPECT_EQ(progress.Left("k"), std::nullopt);
        progress.NoteLeft("k", left);
        ASSERT_TRUE(progress.Left("k")) << path.toStdString();
        EXPECT_EQ(progress.Left("k")->moves, left.moves);
        EXPECT_TRUE(progress.Left("k")->helped);
        progress.NoteLeft("k", LeftGame{});
        EXPECT_EQ(progress.Left("k"), std::nullopt) << path.toStdString();
    }
    const auto store = open(file("good.conf"));
    Progress progress(*store);
    progress.NoteLeft("k", left);
    const auto nextRun = open(file("good.conf"));
    EXPECT_TRUE(Progress(*nextRun).Left("k")) << "kept between runs";
    for (const char* junk : {"UUX", "U U", "uu", "ÜU"}) {
        store->SetValue(QStringLiteral("progress/k/left"), QString::fromUtf8(junk));
        EXPECT_EQ(progress.Left("k"), std::nullopt) << junk;
    }
}

TEST_F(Store, ProgressKeepsTheBestEscapeAndWhetherHelpWasNeeded) {
    const auto store = open(file("progress.conf"));
    Progress progress(*store);
    const std::string key = "0123456789abcdef";
    const struct {
        int moves;
        EscapeHelp help;
        int best;
        QString mark;
    } escapes[] = {
        {12, EscapeHelp::Hinted, 12, QStringLiteral("solved with help")},
        {15, EscapeHelp::Hinted, 12, QStringLiteral("solved with help")},
        {14, EscapeHelp::None, 12, QStringLiteral("solved")},
        {9, EscapeHelp::Hinted, 9, QStringLiteral("solved")},  // once solved alone, always solved
    };
    EXPECT_EQ(progress.Of(key).bestEscape, std::nullopt);
    EXPECT_EQ(SolvedMark(progress.Of(key)), QString());
    for (const auto& escape : escapes) {
        progress.NoteEscape(key, escape.moves, escape.help);
        EXPECT_EQ(progress.Of(key).bestEscape, escape.best) << escape.moves;
        EXPECT_EQ(SolvedMark(progress.Of(key)), escape.mark) << escape.moves;
    }
    progress.NoteHint(key);
    progress.NoteHint(key);
    EXPECT_EQ(Progress(*open(file("progress.conf"))).Of(key).hints, 2);
    EXPECT_EQ(progress.Of("fedcba9876543210").bestEscape, std::nullopt);
}

TEST_F(Store, RecentFilesKeepTheLastEightNewestFirst) {
    const auto store = open(file("recent.conf"));
    RecentFiles recent(*store);
    for (int index = 1; index <= 10; ++index) recent.Note(QStringLiteral("/levels/%1.lbr").arg(index));
    recent.Note(QStringLiteral("/levels/5.lbr"));
    EXPECT_EQ(recent.Files(), QStringList({"/levels/5.lbr", "/levels/10.lbr", "/levels/9.lbr", "/levels/8.lbr",
                                           "/levels/7.lbr", "/levels/6.lbr", "/levels/4.lbr", "/levels/3.lbr"}));
    recent.Remove(QStringLiteral("/levels/9.lbr"));
    EXPECT_EQ(recent.Files().size(), 7);
    EXPECT_FALSE(recent.Files().contains(QStringLiteral("/levels/9.lbr")));
}

class BrokenStore : public JourneyTest {};

TEST_F(BrokenStore, ACorruptSettingsFileGivesOneMessageAndNeverStopsPlay) {
    form.reset();
    const std::string path = (config.Path() / "vantor").string();
    std::filesystem::create_directories(path);
    const std::string settings = config.Write("vantor/vantor.conf", CorruptSettings);
    script.shown.clear();
    Start();
    const QString file = level("01.lbr", NearExit());
    open(file);
    keys({Qt::Key_Left, Qt::Key_Up});
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    EXPECT_TRUE(notice().startsWith(QStringLiteral("Escaped in 2 moves!"))) << notice().toStdString();
    int messages = 0;
    for (const std::string& shown : script.shown) messages += shown.find("settings file") != std::string::npos;
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(vg::test::ReadBytes(settings), CorruptSettings);
    EXPECT_EQ(vg::test::ReadBytes(file.toStdString()), NearExit());
}

TEST_F(BrokenStore, ASettingsFolderThatCannotBeMadeGivesOneMessageAndNeverStopsPlay) {
    form.reset();
    // The first window's check for a writable file has made the folder by now.
    std::filesystem::remove_all(config.Path() / "vantor");
    config.Write("vantor", "");
    script.shown.clear();
    Start();
    open(level("01.lbr", NearExit()));
    keys({Qt::Key_Left, Qt::Key_Up});
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    int messages = 0;
    for (const std::string& shown : script.shown) messages += shown.find("settings file") != std::string::npos;
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(journey().Recent().Files().size(), 1);
}

}  // namespace
}  // namespace vg::ui::test
