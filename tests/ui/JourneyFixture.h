// A main window on scripted dialogs with a settings folder of its own, which can be closed and started again,
// and a folder of small labyrinths to play through.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ManualFrameClock.h"
#include "ScratchDir.h"
#include "ScriptedDialogs.h"
#include "journey/FileNames.h"
#include "window/TMainForm.h"

namespace vg::ui::test {

// A 5 by 5 file from its lattice lines (rows 2 to 10), with LF line ends as a hand-written file has.
inline std::string Labyrinth(const std::vector<std::string>& lattice, const std::string& tail = "nosol\n") {
    std::string text = "Ver 1.0\n5\n5\n";
    for (const std::string& line : lattice) text += line + "\n";
    return text + tail;
}

// Hero at (1, 2) beside the exit at (0, 1), monster at (5, 5): Left, Up escapes.
inline std::string NearExit(const std::string& tail = "nosol\n", const std::string& monsterRow = "|        M|") {
    return Labyrinth({"+ +-+-+-+-+", "|  T      |", "+         +", "|         |", "+         +", "|         |",
                      "+         +", "|         |", "+         +", monsterRow, "+-+-+-+-+-+"},
                     tail);
}
inline const std::string NearExitSolved = NearExit("sol\n2\nLU\n");
// The same walls with the monster one cell further left: another labyrinth.
inline const std::string NearExitEdited = NearExit("nosol\n", "|      M  |");
// The monster two cells above the hero: a pass gets the hero caught.
inline const std::string Catch =
    Labyrinth({"+ +-+-+-+-+", "|    M    |", "+         +", "|         |", "+         +", "|    T    |", "+         +",
               "|         |", "+         +", "|         |", "+-+-+-+-+-+"});
inline const std::string Unreadable = "not a labyrinth\n";

// Makes a folder the working directory while it lives.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const QString& folder) : saved_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingDirectory() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};

class JourneyTest : public testing::Test {
protected:
    JourneyTest() : previousConfig(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Path().string()));
        Start();
    }
    ~JourneyTest() override {
        form.reset();
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }

    // A new main window on the same settings: what a new run of the game would find.
    void Start() {
        form.reset();
        form = std::make_unique<TMainForm>(std::make_unique<ScriptedDialogs>(script));
        // Frames on a clock of the test's own: a command has been played out when it returns.
        form->SetFrameClock(std::make_unique<ManualFrameClock>());
        form->show();
        // Up and active before the player plays: the first activation's redraw is done.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    Game& game() { return form->GameState(); }
    // A command of the game's, through the window's door, played out.
    void throughDoor(const CommandDoor::Command& command) { form->Run(command); }
    Journey& journey() { return form->JourneyState(); }
    QString current() { return FileNameText(game().Record().FileName()); }
    // The note over the board, or empty when none is showing.
    QString notice() { return journey().Notice().Showing() ? journey().Notice().text() : QString(); }

    QString level(const std::string& name, const std::string& text) {
        return QString::fromStdString(levels.Write(name, text));
    }
    void open(const QString& path) {
        script.openNames.push_back(FileNameBytes(path));
        form->Open1Click();
    }
    void keys(std::initializer_list<Qt::Key> sequence) {
        for (const Qt::Key key : sequence) QTest::keyClick(form.get(), key);
    }

    vg::test::ScratchDir config;
    QByteArray previousConfig;
    vg::test::ScratchDir levels;
    DialogScript script;
    std::unique_ptr<TMainForm> form;
};

}  // namespace vg::ui::test
