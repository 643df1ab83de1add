// The board in words: the canvas's accessible description tells the position, its name what the last command did,
// and each change reaches a screen reader as an accessibility event.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <vector>

#include "MainFormFixture.h"
#include "ManualFrameClock.h"
#include "WorkedExample.h"

namespace vg::ui::test {
namespace {

struct Heard {
    QAccessible::Event type;
    QString name;
};

class BoardSpeechTest : public MainFormTest {
protected:
    BoardSpeechTest() {
        form.Speech().SetEventSink([this](QAccessibleEvent& event) {
            events.push_back({event.type(), qobject_cast<QWidget*>(event.object())->accessibleName()});
        });
        form.SetFrameClock(std::make_unique<ManualFrameClock>());
        // The keys of the menus reach only a window on show.
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void openWorkedExample() {
        script.openNames.push_back(vg::test::WorkedExamplePath());
        form.Open1Click();
        events.clear();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&form.Canvas(), key, modifiers); }
    std::string name() { return form.Canvas().accessibleName().toStdString(); }
    std::string description() { return form.Canvas().accessibleDescription().toStdString(); }
    // The last name the canvas announced.
    std::string spoken() {
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->type == QAccessible::NameChanged) return event->name.toStdString();
        }
        return {};
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    std::vector<Heard> events;
};

TEST_F(BoardSpeechTest, TheStartTellsTheSizeThePiecesRowAndColumnTheExitsSideAndTheMode) {
    openWorkedExample();
    const std::string start =
        "Labyrinth of 5 rows and 5 columns. Play mode. Hero at row 5, column 1. Monster at row 5, column 5. "
        "Exit on the top side, column 2.";
    EXPECT_EQ(description(), start);
    EXPECT_EQ(name(), start);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form.Canvas())->role(), QAccessible::Canvas);
}

TEST_F(BoardSpeechTest, EachMoveIsAnnouncedWithItsOutcome) {
    openWorkedExample();
    const struct {
        Qt::Key key;
        std::string said;
    } moves[] = {
        // The note over the board follows, as it is shown.
        {Qt::Key_Left, "Blocked by a wall. A wall: the hero cannot go that way."},
        // The monster closes the distance across: two steps left.
        {Qt::Key_Up, "Moved up. Hero at row 4, column 1. Monster at row 5, column 3."},
        {Qt::Key_Backspace, "Move taken back. Hero at row 5, column 1. Monster at row 5, column 5."},
    };
    for (const auto& move : moves) {
        events.clear();
        press(move.key);
        EXPECT_EQ(spoken(), move.said) << QTest::toString(move.key);
    }
    // A second step into the same wall is heard again, though the words are the same.
    events.clear();
    press(Qt::Key_Left);
    EXPECT_EQ(spoken(), "Blocked by a wall. A wall: the hero cannot go that way.");
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up}) press(key);
    // The note over the board follows, as it is shown.
    EXPECT_TRUE(spoken().starts_with("Escaped in 6 moves. Escaped in 6 moves! Shortest known escape: 6.")) << spoken();
    EXPECT_TRUE(Has(description(), "The hero has escaped. Monster at row")) << description();
    EXPECT_TRUE(description().ends_with("Exit on the top side, column 2.")) << description();
}

TEST_F(BoardSpeechTest, ACatchIsAnnouncedWithWhereTheMonsterStands) {
    open("catch.lbr");
    events.clear();
    press(Qt::Key_Space);
    ASSERT_EQ(game().Play().Mode(), ModeDeadEnd);
    EXPECT_EQ(spoken(),
              "Caught by the monster. Monster at row 3, column 3. Caught! Backspace takes the move back, Enter starts "
              "again.");
    EXPECT_TRUE(Has(description(), "The hero is caught.")) << description();
    EXPECT_FALSE(Has(description(), "No hero")) << description();
}

TEST_F(BoardSpeechTest, WRepeatsTheDescriptionAndShiftWReadsTheWallsAroundTheHero) {
    openWorkedExample();
    press(Qt::Key_W);
    EXPECT_EQ(spoken(), description());
    EXPECT_EQ(form.JourneyState().Notice().text().toStdString(), description()) << "shown over the board as well";
    press(Qt::Key_W, Qt::ShiftModifier);
    EXPECT_EQ(spoken(), "Walls to the south and west.");
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) press(key);
    press(Qt::Key_W, Qt::ShiftModifier);
    EXPECT_EQ(spoken(), "Wall to the west. The monster is next to the hero, to the south.");
}

TEST_F(BoardSpeechTest, AHintIsToldAsTheDirectionOfItsStepAndTheMarkCarriesIt) {
    openWorkedExample();
    form.Hint1().trigger();
    EXPECT_EQ(spoken(), "Hint: up.");
    EXPECT_EQ(form.Hint().accessibleName().toStdString(), "Hint");
    EXPECT_EQ(form.Hint().accessibleDescription().toStdString(), "Hint: up.");
}

}  // namespace
}  // namespace vg::ui::test
