// What the game remembers: the store's failures, the records per labyrinth and the recent files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "GameFixture.h"
#include "JourneyFixture.h"
#include "ScratchDir.h"
#include "journey/RecentFiles.h"
#include "journey/SettingsProgress.h"
#include "settings/AppSettings.h"
#include "settings/FlushOnSignals.h"
#include "settings/SettingsStore.h"

namespace vg::ui::test {
namespace {

// An INI file with a section that never closes: QSettings reports a format error.
const std::string CorruptSettings = "[progress\nbroken line\n[recent]\nfiles=/somewhere/a.lbr\n";

// Opens stores on files in a scratch folder and gathers their complaints in one list. The list is
// shared by all stores of a test, so a count of one after several openings means that the later
// ones had nothing to report.
class Store : public testing::Test {
protected:
    std::unique_ptr<SettingsStore> open(const QString& path) {
        // The callback holds a pointer to the fixture, so a store must not outlive the test that
        // opened it.
        return std::make_unique<SettingsStore>(path, [this](const std::string& text) { complaints.push_back(text); });
    }
    QString file(const std::string& name) { return QString::fromStdString(folder.File(name)); }

    vg::test::ScratchDir folder;
    std::vector<std::string> complaints;
};

TEST_F(Store, KeepsValuesBetweenRuns) {
    // The temporary store is destroyed at the end of this statement, so the value must have
    // reached the file by then for the next store to find it.
    open(file("good.conf"))->SetValue(QStringLiteral("a/b"), 3);
    EXPECT_EQ(open(file("good.conf"))->Value(QStringLiteral("a/b")).toInt(), 3);
    EXPECT_TRUE(complaints.empty());
}

TEST_F(Store, ACorruptFileIsNeitherReadNorOverwrittenAndComplainedOfOnce) {
    const std::string path = folder.Write("corrupt.conf", CorruptSettings);
    const auto store = open(QString::fromStdString(path));
    // The [recent] section comes after the broken lines and looks sound by itself, but a file with
    // a format error is refused as a whole.
    EXPECT_FALSE(store->Value(QStringLiteral("recent/files")).isValid());
    store->SetValue(QStringLiteral("a/b"), 3);
    // A second write gives the store another occasion to complain; the count below must stay at
    // one.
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
    // Each round replaces the value before it, so 3 must be remembered although nothing can be
    // saved, and three attempts must give a single complaint.
    for (int value = 1; value <= 3; ++value) store->SetValue(QStringLiteral("a/b"), value);
    EXPECT_EQ(store->Value(QStringLiteral("a/b")).toInt(), 3);
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("cannot be written"), std::string::npos) << complaints[0];
}

// Twenty progress records with a quote left open after the tenth: Qt reports the file as sound and reads ten.
std::string HalfReadableSettings() {
    std::string text = "[journey]\nlastLabyrinth=/levels/a.lbr\n\n[progress]\n";
    for (int record = 1; record <= 20; ++record) {
        // A backslash in an INI key separates groups, so k10\best under [progress] is read as
        // progress/k10/best.
        text += "k" + std::to_string(record) + "\\best=" + std::to_string(record) + "\n";
        if (record == 10) text += "broken\\best=\"unbalanced\n";
    }
    return text;
}

TEST_F(Store, AFileReadOnlyInPartIsKeptAsideBeforeAnythingIsWritten) {
    const std::string original = HalfReadableSettings();
    const std::string path = folder.Write("vantor.conf", original);
    {
        // The block ends the store's life, so whatever it still had to write is on disk before the
        // files are compared.
        const auto store = open(QString::fromStdString(path));
        // The tenth record is the last one before the open quote.
        EXPECT_EQ(store->Value(QStringLiteral("progress/k10/best")).toInt(), 10);
        store->SetValue(QStringLiteral("progress/k21/best"), 21);
    }
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("could not be read completely; it is kept as " + path + ".bak-1"), std::string::npos)
        << complaints[0];
    // The copy must match byte for byte, including the ten records that could not be read, or they
    // would be lost for good.
    EXPECT_EQ(vg::test::ReadBytes(path + ".bak-1"), original);
    // The new file holds what could be read and what came since; it reads whole.
    const auto again = open(QString::fromStdString(path));
    EXPECT_EQ(again->Value(QStringLiteral("journey/lastLabyrinth")).toString(), "/levels/a.lbr");
    EXPECT_EQ(again->Value(QStringLiteral("progress/k1/best")).toInt(), 1);
    EXPECT_EQ(again->Value(QStringLiteral("progress/k21/best")).toInt(), 21);
    // Still the complaint of the first opening: the rewritten file gave no cause for another.
    EXPECT_EQ(complaints.size(), 1u);

    // The damaged file is put back while .bak-1 exists, so the next copy has to take a new number.
    folder.Write("vantor.conf", original);
    // No value is set in this short life of a store, so the copy does not depend on a write being
    // asked for.
    open(QString::fromStdString(path));
    EXPECT_EQ(vg::test::ReadBytes(path + ".bak-2"), original) << "an earlier copy is never replaced";
    EXPECT_EQ(vg::test::ReadBytes(path + ".bak-1"), original);
}

TEST_F(Store, AFileOverTheLimitIsLeftUnreadAndTheRunRemembersInMemory) {
    // A semicolon starts a comment in an INI file, so the content is valid and only its size can
    // be the reason to refuse it. With the section line and the last line break it is 12 bytes
    // over MaxFileSize.
    const std::string huge = "[progress]\n" + std::string(SettingsStore::MaxFileSize, ';') + "\n";
    const std::string path = folder.Write("huge.conf", huge);
    const auto store = open(QString::fromStdString(path));
    store->SetValue(QStringLiteral("a/b"), 3);
    // Asks for a write at once, so the bytes compared below have stood up to an explicit flush and
    // not just to a delay.
    store->Flush();
    EXPECT_EQ(store->Value(QStringLiteral("a/b")).toInt(), 3);
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints[0].find("cannot be read: it is larger than 4 MiB"), std::string::npos) << complaints[0];
    EXPECT_EQ(vg::test::ReadBytes(path), huge);
}

TEST_F(Store, ACommandsWritesReachTheFileTogetherOnceTheGameIsQuiet) {
    const QString path = file("batched.conf");
    const auto store = open(path);
    store->SetValue(QStringLiteral("a/b"), 1);
    store->SetValue(QStringLiteral("a/c"), 2);
    // One round of pending events is not enough to bring the write about; it has to wait for a
    // quieter moment.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(path)) << "nothing is written while the game is busy";
    // Keeps the event loop turning for up to five seconds and returns as soon as the file appears.
    // Without a running loop a delayed write would not happen while the store lives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 5000));
    // A separate QSettings reads the file itself, so the values cannot come from the store's
    // memory. Finding both right after the file appeared shows that they were written together.
    QSettings written(path, QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("a/b")).toInt(), 1);
    EXPECT_EQ(written.value(QStringLiteral("a/c")).toInt(), 2);
}

// Every kind of value the game keeps, in the spellings that need quotes or escapes: what QSettings wrote, the store
// reads, and what the store writes, QSettings reads, so that no earlier or later version loses a value.
TEST_F(Store, ReadsAndWritesTheValuesAsQtsOwnSettingsDo) {
    // The awkward spellings are the point. General is also the name of the INI section for keys
    // without a group, a leading @ introduces a typed value and has to be escaped, and \tab is a
    // tab character followed by "ab". A list of one item can come back as a plain string, and the
    // byte arrays hold bytes that are not valid UTF-8.
    const QVariantMap values{
        {QStringLiteral("view/zoom"), 3},
        {QStringLiteral("view/reopenLast"), false},
        {QStringLiteral("journey/lastLabyrinth"), QStringLiteral("/levels/a, b; c=\\d \"e\".lbr")},
        {QStringLiteral("General"), QStringLiteral(" leading and trailing ")},
        {QStringLiteral("plain"), QStringLiteral("@at the start, ünïcödé, \tab")},
        {QStringLiteral("recent/files"), QStringList{QStringLiteral("/l/1.lbr"), QStringLiteral("/l/2, too.lbr")}},
        {QStringLiteral("recent/one"), QStringList{QStringLiteral("/l/only.lbr")}},
        {QStringLiteral("names/bytes"), QByteArray("/l/\xff\x01(x).lbr")},
        {QStringLiteral("names/mixed"), QVariantList{QStringLiteral("/l/a.lbr"), QByteArray("/l/\xfe.lbr")}},
        {QStringLiteral("progress/0123456789abcdef/left"), QStringLiteral("LLUURRDD")},
    };
    const QString byQt = file("qt.conf");
    {
        // QSettings writes its values out when it is destroyed, so the block must end before the
        // store opens the file.
        QSettings qt(byQt, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value) qt.setValue(value.key(), value.value());
    }
    const auto store = open(byQt);
    const QString byStore = file("store.conf");
    {
        // The writer also has to be gone before QSettings reads its file further down.
        const auto writer = open(byStore);
        for (auto value = values.cbegin(); value != values.cend(); ++value) {
            writer->SetValue(value.key(), value.value());
            EXPECT_EQ(store->Value(value.key()).toString(), value.value().toString()) << value.key().toStdString();
        }
    }
    QSettings qt(byStore, QSettings::IniFormat);
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        EXPECT_EQ(qt.value(value.key()).toString(), value.value().toString()) << value.key().toStdString();
        // A list of several strings has no single string form, so toString() gives an empty text
        // for it and would not tell two such lists apart. Lists are therefore compared as lists as
        // well.
        if (value.value().typeId() == QMetaType::QStringList) {
            EXPECT_EQ(qt.value(value.key()).toStringList(), value.value().toStringList()) << value.key().toStdString();
        }
    }
    // Bytes that are not valid text would be changed by a conversion to a string, so these values
    // are compared in their own types.
    EXPECT_EQ(store->Value(QStringLiteral("names/bytes")).toByteArray(), values[QStringLiteral("names/bytes")]);
    EXPECT_EQ(qt.value(QStringLiteral("names/mixed")).toList(), values[QStringLiteral("names/mixed")].toList());
    EXPECT_EQ(store->Value(QStringLiteral("names/mixed")).toList(), values[QStringLiteral("names/mixed")].toList());
    EXPECT_TRUE(complaints.empty());
}

// The child takes a termination signal with a value still waiting to be written: it is written, and the signal then
// ends the child as it would have.
TEST_F(Store, ATerminationSignalWritesWhatIsStillToBeWrittenFirst) {
    const QString path = file("signalled.conf");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store is made after the fork and belongs to the child alone. Its complaints are
        // dropped, since the parent could not see them in the child's memory.
        SettingsStore store(path, [](const std::string&) {});
        // Declared after the store it refers to, so it would also be destroyed before it.
        const FlushOnSignals flush(store);
        store.SetValue(QStringLiteral("view/zoom"), 3);
        ::raise(SIGTERM);
        // Gives the event loop many turns, so the write and the end by signal may come from the
        // loop as well as from the handler itself.
        for (int turn = 0; turn < 1000; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Reached only if the signal did not end the child. _Exit runs no destructors, so the
        // store cannot write its value on the way out, and the exit code 0 fails the parent's
        // check for a signal.
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The parent must see a death by SIGTERM, not an ordinary exit: whoever sent the signal relies
    // on that status.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(vg::test::ReadBytes(path.toStdString()), "[view]\nzoom=3\n");
}

// Qt's X11 connection, broken by a killed window or a lost display, ends the game with exit(): a value still waiting
// to be written is written first.
TEST_F(Store, AnExitFromWithinWritesWhatIsStillToBeWrittenFirst) {
    const QString path = file("exited.conf");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore store(path, [](const std::string&) {});
        const FlushOnSignals flush(store);
        store.SetValue(QStringLiteral("view/zoom"), 2);
        // exit() runs the registered exit handlers but does not unwind the stack. Neither the
        // store nor flush is destroyed here, so the write has to come from something that runs at
        // exit.
        std::exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code has to pass through unchanged, although a write took place in between.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(vg::test::ReadBytes(path.toStdString()), "[view]\nzoom=2\n");
}

struct ConfigHomeCase {
    const char* name;
    const char* configHome;  // relative to the scratch folder when it starts with "./"
    const char* expected;    // under the scratch folder
};

class ConfigHome : public ::testing::TestWithParam<ConfigHomeCase> {};

TEST_P(ConfigHome, NamesTheSettingsFileUnderAnAbsoluteFolderOnly) {
    const ConfigHomeCase& c = GetParam();
    const vg::test::ScratchDir home;
    const QString root = QString::fromStdString(home.Path().string());
    // The environment belongs to the whole process, so both variables are saved before they are
    // pointed at the scratch folder.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", root.toLocal8Bit());
    const QString configHome = QString::fromLatin1(c.configHome);
    // A value with a leading slash is put under the scratch folder: "/config" becomes root +
    // "/config", an absolute path. "config" and the empty value are passed as they stand, and both
    // must lead to .config under HOME.
    qputenv("XDG_CONFIG_HOME", (configHome.startsWith('/') ? root + configHome : configHome).toLocal8Bit());
    const QString path = AppSettingsPath();
    // Restored as soon as the path is known, because later tests read the same variables and the
    // scratch folder goes away with this one.
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    EXPECT_EQ(path, root + QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigHome,
                         ::testing::Values(ConfigHomeCase{"Absolute", "/config", "/config/vantor/vantor.conf"},
                                           ConfigHomeCase{"Relative", "config", "/.config/vantor/vantor.conf"},
                                           ConfigHomeCase{"Empty", "", "/.config/vantor/vantor.conf"}),
                         vg::test::CaseName);

// A game left in a labyrinth: kept and forgotten in the file, or in memory for the run where the file cannot be
// written; a value that is not a list of moves is no game.
TEST_F(Store, TheGameLeftInALabyrinthIsKeptAndForgotten) {
    const LeftGame left{vg::test::MovesOf("UULP"), true};
    folder.Write("blocked", "");
    // The same steps run on a file that can be written and on one that cannot, and must give the
    // same answers.
    for (const QString& path : {file("good.conf"), file("blocked/vantor.conf")}) {
        const auto store = open(path);
        SettingsProgress progress(*store);
        EXPECT_EQ(progress.Left("k"), std::nullopt);
        progress.NoteLeft("k", left);
        ASSERT_TRUE(progress.Left("k")) << path.toStdString();
        EXPECT_EQ(progress.Left("k")->moves, left.moves);
        EXPECT_TRUE(progress.Left("k")->helped);
        // A LeftGame without moves removes the entry, so Left answers nullopt again and not an
        // empty game.
        progress.NoteLeft("k", LeftGame{});
        EXPECT_EQ(progress.Left("k"), std::nullopt) << path.toStdString();
    }
    const auto store = open(file("good.conf"));
    SettingsProgress progress(*store);
    progress.NoteLeft("k", left);
    // This store stays open while the next run reads the file, so its destructor cannot be relied
    // on to write the value.
    store->Flush();
    const auto nextRun = open(file("good.conf"));
    EXPECT_TRUE(SettingsProgress(*nextRun).Left("k")) << "kept between runs";
    // A foreign letter, a space, small letters and a letter outside ASCII. "UUX" starts with two
    // valid moves and is still refused as a whole, not cut down to them.
    for (const char* junk : {"UUX", "U U", "uu", "ÜU"}) {
        // Written past SettingsProgress, straight to the key it reads, since NoteLeft takes moves
        // and could not produce such a text.
        store->SetValue(QStringLiteral("progress/k/left"), QString::fromUtf8(junk));
        EXPECT_EQ(progress.Left("k"), std::nullopt) << junk;
    }
}

TEST_F(Store, ProgressKeepsTheBestEscapeAndWhetherHelpWasNeeded) {
    const auto store = open(file("progress.conf"));
    SettingsProgress progress(*store);
    const std::string key = "0123456789abcdef";
    // One record goes through all four escapes in order. 15 moves do not worsen the best of 12; 14
    // without help do not improve it either, but clear the "with help" mark; 9 with a hint lower
    // the best and leave the mark clear.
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
    // A labyrinth never escaped has no best at all, which differs from a best of 0, and its mark
    // is empty.
    EXPECT_EQ(progress.Of(key).bestEscape, std::nullopt);
    EXPECT_EQ(SolvedMark(progress.Of(key)), QString());
    for (const auto& escape : escapes) {
        progress.NoteEscape(key, escape.moves, escape.help);
        EXPECT_EQ(progress.Of(key).bestEscape, escape.best) << escape.moves;
        EXPECT_EQ(SolvedMark(progress.Of(key)), escape.mark) << escape.moves;
    }
    progress.NoteHint(key);
    progress.NoteHint(key);
    store->Flush();
    // Read through a second store, so the two hints must have been counted one by one and reached
    // the file.
    EXPECT_EQ(SettingsProgress(*open(file("progress.conf"))).Of(key).hints, 2);
    // Records are kept per key, and another labyrinth knows nothing of these escapes.
    EXPECT_EQ(progress.Of("fedcba9876543210").bestEscape, std::nullopt);
}

// A file from before stars: its keys stay as they were, its record reads with the stars it implies, and an escape
// adds the stars beside the old fields.
TEST_F(Store, ARecordFromBeforeStarsReadsWithItsStarsAndKeepsItsKeys) {
    const std::string key = "0123456789abcdef";
    const std::string path = folder.Write("old.conf", "[progress]\n" + key + "\\best=12\n" + key + "\\solved=true\n");
    const auto store = open(QString::fromStdString(path));
    SettingsProgress progress(*store);
    // The second argument decides the second star: the old best of 12 earns it against 12, but not
    // against 10 in the next check.
    EXPECT_EQ(progress.Of(key, 12).stars, (Stars{true, true, true}));
    EXPECT_EQ(progress.Of(key, 10).stars, (Stars{true, false, true}));
    // NoteEscape returns the stars newly won, not those held. 11 moves miss the 10 and win
    // nothing; 10 moves win the second star, and the other two were held already.
    EXPECT_EQ(progress.NoteEscape(key, 11, EscapeHelp::Hinted, 10), Stars{});
    EXPECT_EQ(progress.NoteEscape(key, 10, EscapeHelp::Hinted, 10), (Stars{false, true, false}));
    store->Flush();
    const std::string written = vg::test::ReadBytes(path);
    // The stars are stored as bits, so all three together give 1 + 2 + 4 = 7.
    for (const std::string& line : {key + "\\best=10\n", key + "\\solved=true\n", key + "\\stars=7\n"}) {
        EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
    }
    // Both escapes used a hint, but the record was already solved without help, so no such key may
    // appear.
    EXPECT_EQ(written.find("solvedWithHelp"), std::string::npos) << written;
}

TEST_F(Store, RecentFilesKeepTheLastEightNewestFirst) {
    const auto store = open(file("recent.conf"));
    RecentFiles recent(*store);
    // Ten names into a list of eight: 1 and 2 drop out, leaving 10 down to 3.
    for (int index = 1; index <= 10; ++index) recent.Note(QStringLiteral("/levels/%1.lbr").arg(index));
    // A name already in the list moves to the front and is not entered twice, so the length stays
    // eight and no other name is pushed out.
    recent.Note(QStringLiteral("/levels/5.lbr"));
    EXPECT_EQ(recent.Files(), QStringList({"/levels/5.lbr", "/levels/10.lbr", "/levels/9.lbr", "/levels/8.lbr",
                                           "/levels/7.lbr", "/levels/6.lbr", "/levels/4.lbr", "/levels/3.lbr"}));
    // Leaves a list of seven: a name that dropped out earlier does not come back to fill the gap.
    recent.Remove(QStringLiteral("/levels/9.lbr"));
    EXPECT_EQ(recent.Files().size(), 7);
    EXPECT_FALSE(recent.Files().contains(QStringLiteral("/levels/9.lbr")));
}

// The tests here end the fixture's first window, spoil the settings on disk and start a second
// window on them. The order matters: the first window must be gone before its files are changed,
// and the script is cleared so that only the second start's dialogs are counted.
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
    // Two moves take the hero out of this level, so reaching ModeExit shows that play works in
    // spite of the settings.
    keys({Qt::Key_Left, Qt::Key_Up});
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    EXPECT_TRUE(notice().startsWith(QStringLiteral("Escaped in 2 moves!"))) << notice().toStdString();
    int messages = 0;
    // The comparison counts as 1 or 0, so this adds up the dialogs that mention the settings file
    // and passes over others.
    for (const std::string& shown : script.shown) messages += shown.find("settings file") != std::string::npos;
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(vg::test::ReadBytes(settings), CorruptSettings);
    // The level is compared too, because playing it must not change its file.
    EXPECT_EQ(vg::test::ReadBytes(file.toStdString()), NearExit());
}

TEST_F(BrokenStore, ASettingsFolderThatCannotBeMadeGivesOneMessageAndNeverStopsPlay) {
    form.reset();
    // The first window's check for a writable file has made the folder by now.
    std::filesystem::remove_all(config.Path() / "vantor");
    // A plain file now has the folder's name, so the folder cannot be created.
    config.Write("vantor", "");
    script.shown.clear();
    Start();
    open(level("01.lbr", NearExit()));
    keys({Qt::Key_Left, Qt::Key_Up});
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    int messages = 0;
    for (const std::string& shown : script.shown) messages += shown.find("settings file") != std::string::npos;
    EXPECT_EQ(messages, 1);
    // The list is remembered for this run although it could not be saved.
    EXPECT_EQ(journey().Recent().Files().size(), 1);
}

TEST_F(BrokenStore, AFifoForSettingsNeverHoldsTheStartUpAndStaysAFifo) {
    form.reset();
    const std::filesystem::path settings = config.Path() / "vantor" / "vantor.conf";
    // Removing a file that is not there is no error, but mkfifo fails if the name is still taken.
    std::filesystem::remove(settings);
    ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
    script.shown.clear();
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a start that simply opened it would hang in this line.
    Start();
    open(level("01.lbr", NearExit()));
    keys({Qt::Key_Left, Qt::Key_Up});
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    // Closing the window first lets any last write happen before the kind of file is checked.
    form.reset();
    ASSERT_FALSE(script.shown.empty());
    EXPECT_NE(script.shown[0].find("cannot be used: a pipe, not a file."), std::string::npos) << script.shown[0];
    // Saving by putting a new file in place of the old one would have turned the FIFO into a
    // regular file.
    EXPECT_EQ(std::filesystem::status(settings).type(), std::filesystem::file_type::fifo);
}

TEST_F(BrokenStore, AStartThatFindsOnlyACopyAsideAsksWhetherToRestoreIt) {
    form.reset();
    std::filesystem::remove(config.Path() / "vantor" / "vantor.conf");
    // Needed when the folder is missing, and harmless when it exists; the copy is written into it
    // next.
    std::filesystem::create_directories(config.Path() / "vantor");
    config.Write("vantor/vantor.conf.bak-1", "[recent]\nfiles=/somewhere/a.lbr\n");
    script.shown.clear();
    // Queued before Start() because the question comes during the start. Without an answer the
    // script would cancel and nothing would be restored.
    script.okCancelAnswers.push_back(true);
    Start();
    ASSERT_FALSE(script.shown.empty());
    // rfind with position 0 looks only at the beginning, so this checks that the first dialog
    // starts with these words.
    EXPECT_EQ(script.shown[0].rfind("Ask Restore Settings|There is no settings file, but ", 0), 0u) << script.shown[0];
    // The name occurs only in the copy, so finding it in the list shows that the copy was restored
    // and then read in the same start.
    EXPECT_EQ(journey().Recent().Files(), QStringList{QStringLiteral("/somewhere/a.lbr")});
}

}  // namespace
}  // namespace vg::ui::test
