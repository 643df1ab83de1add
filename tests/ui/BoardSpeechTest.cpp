// The board in words: after each command the canvas says what it did, as its accessible name, and the saying reaches
// a screen reader as one value change of the canvas (the one Orca 43 speaks on Qt 6.4).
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
    int value;
};

class BoardSpeechTest : public MainFormTest {
protected:
    BoardSpeechTest() {
        form.Speech().SetEventSink([this](QAccessibleEvent& event) {
            QAccessibleInterface* canvas = event.accessibleInterface();
            events.push_back(
                {event.type(), canvas->text(QAccessible::Name), canvas->valueInterface()->currentValue().toInt()});
        });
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
    // What the one event since the last call said; a failure when there was none or more.
    std::string spokenOnce() {
        const std::vector<Heard> heard = std::exchange(events, {});
        EXPECT_EQ(heard.size(), 1u);
        if (heard.empty()) return {};
        EXPECT_EQ(heard.back().type, QAccessible::ValueChanged);
        return heard.back().name.toStdString();
    }

    std::vector<Heard> events;
};

TEST_F(BoardSpeechTest, ALabyrinthOpenedIsToldOnceWithItsNameAndTheWholeBoard) {
    script.openNames.push_back(vg::test::WorkedExamplePath());
    events.clear();
    form.Open1Click();
    EXPECT_EQ(spokenOnce(),
              "Opened worked-example. Labyrinth of 5 rows and 5 columns. Play mode. Hero at row 5, column 1. Monster "
              "at row 5, column 5. Exit up from column 2.");
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&form.Canvas());
    EXPECT_EQ(canvas->role(), QAccessible::Canvas);
    EXPECT_EQ(canvas->text(QAccessible::Description).toStdString(), "") << "focus reads no whole board";
}

// Next was told as "Started again", without a name.
TEST_F(BoardSpeechTest, TheNextLabyrinthIsToldWithItsName) {
    script.openNames.push_back(std::string(VG_PACK_FOLDER_FOR_TESTS) + "/01-first-steps.lbr");
    form.Open1Click();
    events.clear();
    form.NextLabyrinth1Click();
    EXPECT_TRUE(spokenOnce().starts_with("Opened 02-past-the-guard. Labyrinth of "));
}

TEST_F(BoardSpeechTest, EachMoveIsToldOnceWithItsOutcome) {
    openWorkedExample();
    const struct {
        Qt::Key key;
        std::string said;
    } moves[] = {
        // The note the window shows for it says no more, and is not read.
        {Qt::Key_Left, "Blocked by a wall."},
        // The monster closes the distance across: two steps left.
        {Qt::Key_Up, "Moved up. Hero at row 4, column 1. Monster at row 5, column 3."},
        {Qt::Key_Backspace, "Move taken back. Hero at row 5, column 1. Monster at row 5, column 5."},
        // A second step into the same wall is heard again, though the words are the same.
        {Qt::Key_Left, "Blocked by a wall."},
        {Qt::Key_Left, "Blocked by a wall."},
        {Qt::Key_Right, "Moved right. Hero at row 5, column 2. Monster at row 5, column 3."},
        {Qt::Key_Return, "Started again. Hero at row 5, column 1. Monster at row 5, column 5."},
        // Nothing to take back: nothing happens, and nothing is said.
    };
    int value = form.Canvas().Sayings();
    for (const auto& move : moves) {
        press(move.key);
        EXPECT_EQ(spokenOnce(), move.said) << QTest::toString(move.key);
        EXPECT_NE(form.Canvas().Sayings(), value) << "the value changes with every saying";
        value = form.Canvas().Sayings();
    }
    press(Qt::Key_Backspace);
    EXPECT_EQ(events.size(), 0u);
}

TEST_F(BoardSpeechTest, AnEscapeIsToldOnceByItsNote) {
    openWorkedExample();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Up}) press(key);
    events.clear();
    press(Qt::Key_Up);
    const std::string said = spokenOnce();
    EXPECT_TRUE(said.starts_with("Escaped in 6 moves! Shortest known escape: 6.")) << said;
    EXPECT_EQ(said.find("Escaped in 6 moves."), std::string::npos) << said;
    EXPECT_EQ(form.Speech().Walls().toStdString(), "The hero has escaped.");
}

TEST_F(BoardSpeechTest, ACatchIsToldWithWhereTheMonsterStandsAndShiftWTellsWhereTheHeroWasCaught) {
    open("catch.lbr");
    events.clear();
    press(Qt::Key_Space);
    ASSERT_EQ(game().Play().Mode(), ModeDeadEnd);
    EXPECT_EQ(spokenOnce(),
              "Caught by the monster. Monster at row 3, column 3. Caught! Backspace takes the move back, Enter starts "
              "again.");
    press(Qt::Key_W, Qt::ShiftModifier);
    EXPECT_EQ(spokenOnce(), "Caught at row 3, column 3. No walls around the hero.");
    press(Qt::Key_W);
    const std::string board = spokenOnce();
    EXPECT_NE(board.find("The hero is caught."), std::string::npos) << board;
    EXPECT_EQ(board.find("No hero"), std::string::npos) << board;
}

TEST_F(BoardSpeechTest, WTellsTheWholeBoardAndShiftWTheWallsAroundTheHero) {
    openWorkedExample();
    press(Qt::Key_W);
    EXPECT_EQ(spokenOnce(), form.Speech().Description().toStdString());
    EXPECT_EQ(form.JourneyState().Notice().text(), form.Speech().Description()) << "shown over the board as well";
    press(Qt::Key_W, Qt::ShiftModifier);
    EXPECT_EQ(spokenOnce(), "Walls down and left.");
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) press(key);
    events.clear();
    press(Qt::Key_W, Qt::ShiftModifier);
    EXPECT_EQ(spokenOnce(), "Wall left. The monster is one step down.");
}

// Closing a dialog gives the focus back to the board: a reader then hears its name, not the last saying again.
TEST_F(BoardSpeechTest, TheFocusComingBackNamesTheBoardAlone) {
    openWorkedExample();
    press(Qt::Key_Up);
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&form.Canvas());
    EXPECT_TRUE(canvas->text(QAccessible::Name).startsWith(QLatin1String("Moved up.")));
    form.Canvas().clearFocus();
    form.Canvas().setFocus();
    EXPECT_EQ(canvas->text(QAccessible::Name).toStdString(), "Labyrinth");
    events.clear();
    press(Qt::Key_Left);
    EXPECT_EQ(spokenOnce(), "Blocked by a wall.");
}

TEST_F(BoardSpeechTest, AHintIsToldOnceAsTheDirectionOfItsStepAndTheMarkCarriesIt) {
    openWorkedExample();
    form.Hint1().trigger();
    EXPECT_EQ(spokenOnce(), "Hint: up.");
    EXPECT_EQ(form.Hint().accessibleName().toStdString(), "Hint");
    EXPECT_EQ(form.Hint().accessibleDescription().toStdString(), "Hint: up.");
}

}  // namespace
}  // namespace vg::ui::test
