// The Levels menu: its place on the menu bar, its items with their keys, and the keys reaching the commands.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "JourneyFixture.h"

namespace vg::ui::test {
namespace {

// Presses keys on the main window and checks that they reach their commands, and that the menu
// lists its items with their keys. The constructor waits for the window to become active, because
// Qt matches a window's shortcuts only while that window is active. The press helper turns a
// command's own key sequence into a key click, so the test of the commands follows a changed key
// by itself.
class LevelsShortcuts : public JourneyTest {
protected:
    LevelsShortcuts() {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Uses only the first combination of the sequence, so it suits keys pressed in one go.
    // Shift+H, for one, splits into H and the Shift modifier.
    void press(const QKeySequence& key) {
        QTest::keyClick(form.get(), static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
    }
};

TEST_F(LevelsShortcuts, TheLevelsMenuComesAfterOptionsAndBeforeAboutWithItsKeysShown) {
    QStringList bar;
    for (QAction* action : form->menuBar()->actions()) bar << action->text().remove('&');
    // Stops here if Levels is not third, as the loop below takes its menu by index 2.
    ASSERT_EQ(bar.mid(0, 3), QStringList({"File", "Options", "Levels"}));
    EXPECT_EQ(bar.last(), "About");
    QStringList items;
    for (QAction* action : form->menuBar()->actions()[2]->menu()->actions()) {
        // An item without a key ends in a bare space. Only an item's first key is listed, so redo
        // shows Ctrl+Y alone.
        items << (action->isSeparator() ? QStringLiteral("---")
                                        : action->text().remove('&') + " " + action->shortcut().toString());
    }
    EXPECT_EQ(items, QStringList({"Levels... Ctrl+L", "Continue Ctrl+K", "Next Labyrinth PgDown",
                                  "Previous Labyrinth PgUp", "---", "Undo Move Ctrl+Z", "Redo Move Ctrl+Y",
                                  "Restart Ctrl+R", "Hint H", "Escape from Here Shift+H", "---",
                                  "Record Shortest Escape ", "Random Labyrinth... ", "---", "How to Play F1"}));
}

TEST_F(LevelsShortcuts, EachKeyReachesItsCommand) {
    const QString first = level("01.lbr", Catch);
    const QString second = level("02.lbr", NearExit());
    open(first);
    keys({Qt::Key_Left, Qt::Key_Left});
    ASSERT_EQ(game().Play().History().CountMoves(), 2);

    // Starting from 2 moves tells the two commands apart: undo leaves 1 and restart leaves 0.
    press(UndoMoveKey);
    EXPECT_EQ(game().Play().History().CountMoves(), 1);
    press(RestartKey);
    EXPECT_EQ(game().Play().History().CountMoves(), 0);
    press(NextLabyrinthKey);
    EXPECT_EQ(current(), second);
    press(PreviousLabyrinthKey);
    EXPECT_EQ(current(), first);

    press(LevelsWindowKey);
    EXPECT_TRUE(journey().Levels().isVisible());
    QTest::keyClick(&journey().Levels().Table(), Qt::Key_Escape);
    EXPECT_FALSE(journey().Levels().isVisible());

    press(HowToPlayKey);
    ASSERT_TRUE(journey().HowToPlayBox().isVisible());
    QTest::keyClick(&journey().HowToPlayBox(), Qt::Key_Return);
    EXPECT_FALSE(journey().HowToPlayBox().isVisible());

    vg::test::ScratchDir work;
    const QString workPath = QString::fromStdString(work.Path().string());
    QDir(workPath).mkdir(QStringLiteral("Labirints"));
    QFile::copy(second, workPath + "/Labirints/only.lbr");
    // Declared after work, so it is destroyed before that folder is.
    const WorkingDirectory inWork(workPath);
    // Other windows have been open since the start, and the shortcut needs the main window to be
    // active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    press(ContinueKey);
    EXPECT_EQ(current(), workPath + "/Labirints/only.lbr");
}

TEST_F(LevelsShortcuts, HowToPlayTellsTheMonstersRuleTheKeysAndThePanels) {
    const QString text = journey().HowToPlayBox().findChild<QLabel*>()->text();
    // Only fragments are looked for, so the text around them can be reworded freely.
    for (const char* part : {"two steps", "left or right", "never walks around a wall", "Backspace", "Right click",
                             "Page Down", "the length of the recorded solution, or \"no\"", "Dead-end"}) {
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    }
}

}  // namespace
}  // namespace vg::ui::test
