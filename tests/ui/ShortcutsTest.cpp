// The File and View commands on their keys, shown in the menus, and silent while a dialog holds the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "MainFormFixture.h"
#include "ScratchSettings.h"

namespace vg::ui::test {
namespace {

struct WithScratchSettings {
    ScratchSettings settings;
};

class Shortcuts : protected WithScratchSettings, public MainFormTest {
protected:
    Shortcuts() {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void press(const QKeySequence& keys) { QTest::keySequence(&form, keys); }
    QAction* fileItem(const QString& text) {
        for (QAction* item : form.MainMenu1().actions().constFirst()->menu()->actions()) {
            if (item->text().remove('&') == text) return item;
        }
        return nullptr;
    }
};

TEST_F(Shortcuts, FileCommandsRunOnThePlatformsStandardKeys) {
    const struct {
        QString item;
        QKeySequence::StandardKey key;
    } items[] = {{"New", QKeySequence::New},
                 {"Open", QKeySequence::Open},
                 {"Save", QKeySequence::Save},
                 {"Exit", QKeySequence::Quit}};
    for (const auto& item : items) {
        ASSERT_NE(fileItem(item.item), nullptr) << item.item.toStdString();
        EXPECT_EQ(fileItem(item.item)->shortcut(), QKeySequence(item.key)) << item.item.toStdString();
    }

    press(QKeySequence::New);
    EXPECT_TRUE(form.SizeForm().isVisible());
    press(QKeySequence::Open);  // the main window is disabled while the size dialog is open
    EXPECT_EQ(script.shown, std::vector<std::string>{});
    form.SizeForm().Button2Click();

    press(QKeySequence::Save);  // Save is disabled on the empty labyrinth
    script.openNames.push_back(Fixture("corridor.lbr"));
    press(QKeySequence::Open);
    EXPECT_EQ(game().Play().Dims(), (Dimensions{7, 7}));
    press(QKeySequence::Save);  // answered with no name: nothing is written
    EXPECT_EQ(script.shown, (std::vector<std::string>{"Open", "Save"}));
    // Quit has no key on the offscreen platform (as on Windows, where the system closes with Alt+F4); Ctrl+Q on
    // Linux desktops. Its binding to Exit is checked above.
}

TEST_F(Shortcuts, ZoomKeysStepAndChooseTheZoom) {
    ViewMenu& view = form.View1();
    const struct {
        QKeySequence keys;
        int zoom;
    } steps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 2},  {QKeySequence(Qt::CTRL | Qt::Key_Equal), 3},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 2}, {QKeySequence(Qt::CTRL | Qt::Key_4), 4},
        {QKeySequence(Qt::CTRL | Qt::Key_1), 1},     {QKeySequence(Qt::CTRL | Qt::Key_3), 3},
        {QKeySequence(Qt::CTRL | Qt::Key_2), 2},
    };
    for (const auto& step : steps) {
        press(step.keys);
        EXPECT_EQ(view.Zoom(), step.zoom) << step.keys.toString().toStdString();
    }
    EXPECT_EQ(form.Canvas().width(), 284);

    // The View menu stands between Options and About, its keys shown on its items.
    QStringList titles;
    for (const QAction* menu : form.MainMenu1().actions()) titles << menu->text().remove('&');
    EXPECT_EQ(titles.indexOf("View"), titles.indexOf("About") - 1);
    EXPECT_GT(titles.indexOf("View"), titles.indexOf("Options"));
    EXPECT_EQ(view.ZoomIn().text().remove('&'), "Zoom In");
    EXPECT_EQ(view.ZoomIn().shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(view.ZoomOut().text().remove('&'), "Zoom Out");
    EXPECT_EQ(view.ZoomStep(3).text().remove('&'), "Zoom 3x");
    EXPECT_EQ(view.ZoomStep(3).shortcut(), QKeySequence(Qt::CTRL | Qt::Key_3));

    form.About1Click();
    press(QKeySequence(Qt::CTRL | Qt::Key_4));
    EXPECT_EQ(view.Zoom(), 2);
    form.AboutForm().Button1Click();
}

}  // namespace
}  // namespace vg::ui::test
