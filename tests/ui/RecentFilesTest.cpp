// File > Open Recent: the labyrinths last read or written, newest first, kept between runs.
#include <gtest/gtest.h>

#include <QMenu>

#include "JourneyFixture.h"

namespace vg::ui::test {
namespace {

// Drives the recent list through the window's own menus: labyrinths are opened and saved, then the
// submenu's action texts are compared in order. The helpers look the submenu up again at each
// call, so they also work after Start() has replaced the window.
class OpenRecent : public JourneyTest {
protected:
    QMenu& recentMenu() {
        for (QAction* action : form->menuBar()->actions()[0]->menu()->actions()) {
            if (action->menu()) return *action->menu();
        }
        // The File menu stands in for the missing submenu, so the reference stays valid and the
        // test fails rather than crashes.
        ADD_FAILURE() << "no submenu under File";
        return *form->menuBar()->actions()[0]->menu();
    }
    QStringList entries() {
        QStringList texts;
        for (QAction* action : recentMenu().actions()) texts << action->text();
        return texts;
    }
};

TEST_F(OpenRecent, SitsRightAfterOpenInTheFileMenu) {
    QStringList texts;
    // The ampersands marking the shortcut letters are stripped, so only the wording and order
    // count.
    for (QAction* action : form->menuBar()->actions()[0]->menu()->actions()) texts << action->text().remove('&');
    // The original game's items lead the menu; those added since follow them.
    EXPECT_EQ(texts.mid(0, 5), QStringList({"New", "Open", "Open Recent", "Save", "Exit"}));
    EXPECT_FALSE(recentMenu().menuAction()->isEnabled()) << "nothing read or written yet";
}

TEST_F(OpenRecent, ListsFilesReadAndWrittenNewestFirstAcrossARestart) {
    const QString first = level("first.lbr", NearExit());
    const QString second = level("second.lbr", Catch);
    open(first);
    open(second);
    script.saveNames.push_back(levels.File("written.lbr"));
    form->Save1Click();
    // Opened a second time, this file moves to the front instead of being listed twice: first,
    // second, written, first gives first, written, second.
    open(first);
    const QStringList expected{"&1 " + first, "&2 " + QString::fromStdString(levels.File("written.lbr")),
                               "&3 " + second};
    EXPECT_EQ(entries(), expected);
    Start();
    EXPECT_EQ(entries(), expected);
    recentMenu().actions()[2]->trigger();
    EXPECT_EQ(current(), second);
    EXPECT_EQ(entries()[0], "&1 " + second);
}

TEST_F(OpenRecent, AVanishedFileIsTakenOffWithAMessage) {
    const QString gone = level("gone.lbr", NearExit());
    const QString kept = level("kept.lbr", Catch);
    open(gone);
    open(kept);
    QFile::remove(gone);
    // Earlier messages are dropped so that the count below covers only the one for the missing
    // file.
    script.shown.clear();
    // Index 1 is the vanished file, as kept was opened after it.
    recentMenu().actions()[1]->trigger();
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0],
              "Message The labyrinth " + gone.toStdString() + " is no longer there; it is taken off the recent files.");
    EXPECT_EQ(entries(), QStringList{"&1 " + kept});
    EXPECT_EQ(current(), kept);
}

}  // namespace
}  // namespace vg::ui::test
