// How to Play names every key, click and command of the view, and scrolls; How to Play, the levels window and
// the random labyrinth dialog open centred over the main window, on its screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "JourneyFixture.h"

namespace vg::ui::test {
namespace {

using HelpWindows = JourneyTest;

// Opens the window once per theme, since the text has to follow the theme in force when it is
// opened and not the one the program started with.
TEST_F(HelpWindows, HowToPlayDescribesThePiecesAsTheChosenThemeDrawsThem) {
    // Takes the text before accept() closes the window, as a QString of its own, so the classic
    // text stays available for comparison after the theme has changed. findChild gives a single
    // label, so the help text must be the QLabel it finds.
    const auto described = [this] {
        form->HowToPlay1Click();
        const QString text = journey().HowToPlayBox().findChild<QLabel*>()->text();
        journey().HowToPlayBox().accept();
        return text;
    };
    const QString classic = described();
    EXPECT_TRUE(classic.contains("the green disc marked T")) << classic.toStdString();
    EXPECT_TRUE(classic.contains("the black disc marked M"));
    EXPECT_FALSE(classic.contains("horns"));
    form->View1().ThemeItem(ThemeName::Smooth).trigger();
    const QString smooth = described();
    EXPECT_TRUE(smooth.contains("the light green figure")) << smooth.toStdString();
    EXPECT_TRUE(smooth.contains("the dark red one with horns"));
    // The absence of the other theme's words matters as much as the presence of its own: a text
    // that described both themes at once would pass the two checks above.
    EXPECT_FALSE(smooth.contains("disc"));
}

TEST_F(HelpWindows, HowToPlayNamesEveryKeyAndCommandAndScrolls) {
    form->HowToPlay1Click();
    HowToPlay& help = journey().HowToPlayBox();
    ASSERT_TRUE(help.isVisible());
    const QString text = help.findChild<QLabel*>()->text();
    // The label's text() returns its source with the markup, so the H key can be looked for as a
    // whole table cell; a bare "H" would also match "Shift+H" and many ordinary words.
    for (const char* part : {"Arrow keys",
                             "Space",
                             "Backspace",
                             "Enter",
                             "Ctrl+Y",
                             "Ctrl+Shift+Z",
                             "Left click",
                             "Right click",
                             "<td>H</td>",
                             "Shift+H",
                             "Escape, during Show Solution",
                             "Ctrl+L",
                             "Ctrl+K",
                             "Page Down",
                             "F1",
                             "Ctrl++",
                             "Ctrl+-",
                             "Ctrl+1 to Ctrl+4",
                             "maximising",
                             "Animation",
                             "Instant",
                             "Theme",
                             "Smooth",
                             "Reopen the last labyrinth at start"}) {
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    }
    const QScrollArea& scroll = *help.findChild<QScrollArea*>();
    // The scroll bar's maximum is the part of the content that does not fit the viewport, so 0
    // would mean that nothing is left to scroll to.
    EXPECT_GT(scroll.verticalScrollBar()->maximum(), 0) << "more than one screen of text";
    EXPECT_EQ(scroll.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "lines wrap instead";
    EXPECT_GE(scroll.viewport()->height(), 300) << "the first screen shows the goal and the monster's rule";
    EXPECT_TRUE(form->screen()->availableGeometry().contains(help.frameGeometry()));
    help.accept();
}

TEST_F(HelpWindows, SecondaryWindowsOpenCentredOverTheMainWindowAndOnItsScreen) {
    // The window is fetched by a function called after open, not held from the start. The
    // spelled-out QWidget& return type lets three different window classes share one table, and
    // keeps the lambdas from returning a widget by value, which Qt forbids.
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<QWidget&()> window;
    } windows[] = {
        {"How to Play", [this] { form->HowToPlay1Click(); }, [this]() -> QWidget& { return journey().HowToPlayBox(); }},
        {"Levels", [this] { form->LevelsWindow1Click(); }, [this]() -> QWidget& { return journey().Levels(); }},
        {"Random Labyrinth", [this] { form->RandomLabyrinth1Click(); },
         [this]() -> QWidget& { return form->RandomForm(); }},
    };
    const QRect available = form->screen()->availableGeometry();
    for (const auto& w : windows) {
        // The second place puts the main window's left edge 150 pixels short of the right border:
        // with an available area from 0 to 1919 that is x = 1769. A wider window centred there
        // would stick out, so it has to be moved back inside.
        for (const QPoint mainAt : {QPoint(300, 200), QPoint(available.right() - 150, 0)}) {
            form->move(mainAt);
            w.open();
            QWidget& window = w.window();
            ASSERT_TRUE(window.isVisible()) << w.name;
            const QRect frame = window.frameGeometry();
            EXPECT_TRUE(available.contains(frame)) << w.name;
            const QPoint centre = form->frameGeometry().center();
            // Centring is demanded only where the centred frame fits the screen whole; elsewhere
            // the containment check above is the only one that applies.
            if (available.contains(QRect(centre - QPoint(frame.width() / 2, frame.height() / 2), frame.size()))) {
                // manhattanLength adds the distances across and down, so 2 leaves one pixel on
                // each axis for halving odd sizes.
                EXPECT_LE((frame.center() - centre).manhattanLength(), 2) << w.name;
            }
            // Closed before the next place is tried, so each pass opens the window anew and its
            // position is worked out again.
            window.close();
        }
    }
}

}  // namespace
}  // namespace vg::ui::test
