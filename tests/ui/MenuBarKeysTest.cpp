// After Alt, or Escape from an open menu, the menu bar holds the focus; the board's keys still reach the
// board in Play mode, while an open menu keeps its own keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>

#include "MainFormFixture.h"
#include "ManualFrameClock.h"

namespace vg::ui::test {
namespace {

class MenuBarKeys : public MainFormTest {
protected:
    MenuBarKeys() {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        form.Canvas().setFocus();
    }
    QMenuBar& bar() { return form.MainMenu1(); }
    // Keys go where the application sends them: the focus widget, or an open menu.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : QApplication::focusWidget(), key, modifiers);
    }
    void altAlone() { type(Qt::Key_Alt, Qt::AltModifier); }
    // Menus open with the mouse: in Play mode Down after Alt is the hero's step.
    // The platform activates the menu's window through its queue: that is done while the menu is open.
    void openFileMenu() {
        QAction* file = bar().actions().constFirst();
        QTest::mouseClick(&bar(), Qt::LeftButton, {}, bar().actionGeometry(file).center());
        QCoreApplication::processEvents();
    }
    std::optional<Cell> hero() {
        return FindLast(game().Play().Board(), game().Play().Dims(), CellHero, ScanArea::WholeGrid);
    }
};

TEST_F(MenuBarKeys, ArrowAfterAltMovesTheHero) {
    open("corridor.lbr");  // hero at (4, 3)
    altAlone();
    ASSERT_EQ(QApplication::focusWidget(), &bar());
    type(Qt::Key_Right);
    EXPECT_EQ(hero(), (Cell{4, 4}));
    // The menu bar lets the keyboard go: no item stays highlighted, the next keys need no second look.
    EXPECT_EQ(bar().activeAction(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), &bar());
    type(Qt::Key_Left);
    EXPECT_EQ(hero(), (Cell{4, 3}));
}

TEST_F(MenuBarKeys, EveryBoardKeyAfterEscapeFromAMenuActs) {
    open("corridor.lbr");
    const struct {
        Qt::Key key;
        int moves;  // in the history afterwards
    } keys[] = {{Qt::Key_Up, 1}, {Qt::Key_Space, 2}, {Qt::Key_Backspace, 1}, {Qt::Key_Return, 0}};
    for (const auto& k : keys) {
        openFileMenu();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        type(Qt::Key_Escape);  // closes it; the bar keeps the keyboard with File highlighted
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget(), &bar());
        type(k.key);
        EXPECT_EQ(game().Play().History().CountMoves(), k.moves) << QTest::toString(k.key);
    }
}

TEST_F(MenuBarKeys, OpenMenuKeepsItsKeysAndEditModeLeavesTheBarItsArrows) {
    open("corridor.lbr");
    openFileMenu();
    QWidget* fileMenu = QApplication::activePopupWidget();
    ASSERT_NE(fileMenu, nullptr);
    type(Qt::Key_Right);  // to the next menu, not to the hero
    EXPECT_EQ(hero(), (Cell{4, 3}));
    EXPECT_NE(QApplication::activePopupWidget(), fileMenu);
    type(Qt::Key_Escape);
    type(Qt::Key_Escape);

    form.Edit1Click();
    form.Canvas().setFocus();
    altAlone();
    QAction* first = bar().activeAction();
    type(Qt::Key_Right);
    EXPECT_NE(bar().activeAction(), first);  // the bar moved on to the next menu
    type(Qt::Key_Down);
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    type(Qt::Key_Escape);
}

// A screen reader hears the menu's title, as after F10, not its first item; past the last menu the bar begins
// again, and About, which opens no menu, is passed by.
TEST_F(MenuBarKeys, RightAndLeftOpenTheNextMenuWithItsTitleChosen) {
    open("corridor.lbr");  // hero at (4, 3)
    const QList<QAction*> titles = bar().actions();
    ASSERT_EQ(titles.size(), 6);
    ASSERT_EQ(titles[5]->menu(), nullptr);  // About
    type(Qt::Key_F10);
    for (const int menu : {1, 2, 3, 4, 0}) {
        type(Qt::Key_Right);
        ASSERT_EQ(QApplication::activePopupWidget(), titles[menu]->menu()) << menu;
        EXPECT_EQ(bar().activeAction(), titles[menu]) << menu;
        EXPECT_EQ(titles[menu]->menu()->activeAction(), nullptr) << menu;
    }
    type(Qt::Key_Left);
    EXPECT_EQ(QApplication::activePopupWidget(), titles[4]->menu());
    // From a chosen item too; the hero stays where he is all along.
    type(Qt::Key_Down);
    ASSERT_NE(titles[4]->menu()->activeAction(), nullptr);
    type(Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), titles[0]->menu());
    EXPECT_EQ(hero(), (Cell{4, 3}));
    type(Qt::Key_Escape);
    type(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Onward from an item with a submenu opens the submenu, whose Left closes it again; onward from its items is the
// next menu.
TEST_F(MenuBarKeys, ASubmenuKeepsItsArrows) {
    open("corridor.lbr");
    const QList<QAction*> titles = bar().actions();
    QMenu* file = titles[0]->menu();
    const auto withSubmenu = std::find_if(file->actions().cbegin(), file->actions().cend(),
                                          [](const QAction* item) { return item->menu(); });
    ASSERT_NE(withSubmenu, file->actions().cend());
    QMenu* recent = (*withSubmenu)->menu();  // Open Recent, which lists the labyrinth just opened
    ASSERT_TRUE(recent->menuAction()->isEnabled());
    type(Qt::Key_F10);
    while (file->activeAction() != recent->menuAction()) {
        const QAction* before = file->activeAction();
        type(Qt::Key_Down);
        ASSERT_NE(file->activeAction(), before);
    }
    type(Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), recent);
    type(Qt::Key_Left);
    ASSERT_EQ(QApplication::activePopupWidget(), file);
    type(Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), recent);
    type(Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), titles[1]->menu());
    EXPECT_EQ(titles[1]->menu()->activeAction(), nullptr);
    type(Qt::Key_Escape);
    type(Qt::Key_Escape);
}

TEST_F(MenuBarKeys, AltWithATitlesLetterOrF10OpensItsMenuAndEscapeGivesTheBoardItsKeysBack) {
    form.SetFrameClock(std::make_unique<ManualFrameClock>());
    open("corridor.lbr");  // hero at (4, 3)
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int menu;  // on the bar, from the left
    } openers[] = {
        {Qt::Key_F, Qt::AltModifier, 0}, {Qt::Key_F10, {}, 0},
        {Qt::Key_O, Qt::AltModifier, 1}, {Qt::Key_L, Qt::AltModifier, 2},
        {Qt::Key_E, Qt::AltModifier, 3}, {Qt::Key_V, Qt::AltModifier, 4},
    };
    for (const auto& opener : openers) {
        const std::string name = QKeySequence(opener.modifiers | opener.key).toString().toStdString();
        type(opener.key, opener.modifiers);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), bar().actions()[opener.menu]->menu()) << name;
        type(Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        type(Qt::Key_Right);
        EXPECT_EQ(hero(), (Cell{4, 4})) << name;
        type(Qt::Key_Backspace);  // the monster's reply too
        EXPECT_EQ(hero(), (Cell{4, 3})) << name;
    }
    // The editor keeps the keyboard off the board, not out of the menus.
    form.Edit1Click();
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Escape}) type(key);
    type(Qt::Key_O, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), bar().actions()[1]->menu());
    type(Qt::Key_Escape);
}

}  // namespace
}  // namespace vg::ui::test
