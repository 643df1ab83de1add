// Keys and mouse presses in the main window: what each does in each mode, and which cell a click asks for.
#include <gtest/gtest.h>

#include <tuple>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// The hero can step every way; the monster is shut in its corner, so only the hero ever moves.
test::Drawing Roomy() {
    return test::Drawing().Hero({2, 3}).Monster({5, 5}).Wall(SlotLeft({5, 5})).Wall(SlotAbove({5, 5})).Exit({0, 3});
}

enum class Action { Step, Undo, Restart };

struct KeyRow {
    const char* name;
    Key key;
    Action action;
    char letter;  // of a step
    friend void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }
};

const KeyRow KeyTable[] = {
    {"Space", Key::Space, Action::Step, 'P'},  {"Up", Key::Up, Action::Step, 'U'},
    {"Down", Key::Down, Action::Step, 'D'},    {"Left", Key::Left, Action::Step, 'L'},
    {"Right", Key::Right, Action::Step, 'R'},  {"Backspace", Key::Backspace, Action::Undo, 0},
    {"Enter", Key::Enter, Action::Restart, 0},
};

// Which input each mode accepts, and how a game gets there (with at least two moves to undo).
struct ModeRow {
    const char* name;
    GameMode mode;
    bool heroSteps;
    bool undoAndRestart;
    friend void PrintTo(const ModeRow& row, std::ostream* out) { *out << row.name; }
};

const ModeRow ModeTable[] = {
    {"Play", ModePlay, true, true},
    {"Edit", ModeEdit, false, false},
    {"DeadEnd", ModeDeadEnd, false, true},
    {"Exit", ModeExit, false, true},
};

// Names a case of a mode crossed with a key or a button, as in "PlayLeft".
template <typename Row>
std::string ModeAndRowName(const ::testing::TestParamInfo<std::tuple<ModeRow, Row>>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

class InputByMode : public test::GameTest {
protected:
    void EnterMode(GameMode mode) {
        if (mode == ModeDeadEnd) {
            Load(test::Drawing().Hero({1, 1}).Monster({5, 5}).Exit({0, 3}).Text());
            Steps("PPPP");  // the monster comes along the bottom row and up the first column
        } else {
            Load(Roomy().Text());
            Steps(mode == ModeExit ? "UU" : "PP");  // the escape's prompt is cancelled
        }
        if (mode == ModeEdit) game.Edit1Click();
        ASSERT_EQ(game.Play().Mode(), mode);
        window.Take();
    }

    // What the input did, compared with the state before it.
    void ExpectAction(const test::GameSnapshot& before, bool accepted, Action action, char letter) {
        if (!accepted) {
            EXPECT_EQ(window.calls, Calls{});
            EXPECT_EQ(test::TakeSnapshot(game), before);
            return;
        }
        switch (action) {
        case Action::Step: EXPECT_EQ(game.Play().History().Letters(), before.history + letter); break;
        case Action::Undo:
            EXPECT_EQ(game.Play().History().Letters(), before.history.substr(0, before.history.size() - 1));
            EXPECT_EQ(game.Play().Mode(), ModePlay);
            break;
        case Action::Restart:
            EXPECT_EQ(game.Play().History().CountMoves(), 0);
            EXPECT_EQ(game.Play().Mode(), ModePlay);
            EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
            break;
        }
    }
};

class KeysByMode : public InputByMode, public ::testing::WithParamInterface<std::tuple<ModeRow, KeyRow>> {};

TEST_P(KeysByMode, ActAsTheModeAllows) {
    const auto& [mode, key] = GetParam();
    EnterMode(mode.mode);
    const test::GameSnapshot before = test::TakeSnapshot(game);
    game.FormKeyDown(key.key);
    const bool accepted = key.action == Action::Step ? mode.heroSteps : mode.undoAndRestart;
    ExpectAction(before, accepted, key.action, key.letter);
}

INSTANTIATE_TEST_SUITE_P(Table, KeysByMode,
                         ::testing::Combine(::testing::ValuesIn(ModeTable), ::testing::ValuesIn(KeyTable)),
                         ModeAndRowName<KeyRow>);

struct ButtonRow {
    const char* name;
    MouseButton button;
    friend void PrintTo(const ButtonRow& row, std::ostream* out) { *out << row.name; }
};

const ButtonRow ButtonTable[] = {
    {"Left", MouseButton::Left}, {"Right", MouseButton::Right}, {"Middle", MouseButton::Middle}};

class ButtonsByMode : public InputByMode, public ::testing::WithParamInterface<std::tuple<ModeRow, ButtonRow>> {};

// On the hero's cell (or where it was caught): outside Edit mode the left button passes, the right one
// undoes and the middle one does nothing; in Edit mode every button edits, here emptying the cell.
TEST_P(ButtonsByMode, ActAsTheModeAllows) {
    const auto& [mode, button] = GetParam();
    EnterMode(mode.mode);
    const test::GameSnapshot before = test::TakeSnapshot(game);
    const Dimensions dims = game.Play().Dims();
    const Cell target = FindLast(game.Play().Board(), dims, CellHero, ScanArea::WholeGrid)
                            .value_or(*FindLast(game.Play().Board(), dims, CellMonster, ScanArea::WholeGrid));
    const test::Pixel pixel = test::PixelIn(target, 10, 10);
    game.FormMouseDown(button.button, pixel.x, pixel.y);
    if (mode.mode == ModeEdit) {
        EXPECT_EQ(window.calls, (Calls{"RedrawCell 2 3"}));
        EXPECT_EQ(At(game.Play().Board(), target), CellEmpty);
        return;
    }
    switch (button.button) {
    case MouseButton::Left: ExpectAction(before, mode.heroSteps, Action::Step, 'P'); break;
    case MouseButton::Right: ExpectAction(before, mode.undoAndRestart, Action::Undo, 0); break;
    case MouseButton::Middle: ExpectAction(before, false, Action::Step, 0); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonsByMode,
                         ::testing::Combine(::testing::ValuesIn(ModeTable), ::testing::ValuesIn(ButtonTable)),
                         ModeAndRowName<ButtonRow>);

struct ClickCase {
    const char* name;
    test::Pixel pixel;
    const char* history;  // after the click
    friend void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }
};

// The hero stands in cell (2, 3), whose picture covers x = 61 to 80 and y = 41 to 60.
const ClickCase ClickCases[] = {
    {"OwnCellIsAPass", {70, 50}, "P"},
    {"OwnCellsTopLeftPixel", {61, 41}, "P"},
    {"OwnCellsBottomRightPixel", {80, 60}, "P"},
    {"FirstPixelRowBelow", {70, 61}, "D"},
    {"LastPixelRowAbove", {70, 40}, "U"},
    {"FirstPixelColumnRight", {81, 50}, "R"},
    {"LastPixelColumnLeft", {60, 50}, "L"},
    {"DiagonalNeighbour", {81, 61}, ""},
    {"TwoCellsRight", {101, 50}, ""},
    {"TwoCellsBelow", {70, 81}, ""},
};

class ClickGeometry : public test::GameTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickGeometry, AsksForTheStepTowardsTheClickedNeighbour) {
    Load(Roomy().Text());
    game.FormMouseDown(MouseButton::Left, GetParam().pixel.x, GetParam().pixel.y);
    EXPECT_EQ(game.Play().History().Letters(), GetParam().history);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickGeometry, ::testing::ValuesIn(ClickCases), test::CaseName);

using PlayInput = test::GameTest;

TEST_F(PlayInput, ThePixelLinesAtZeroBelongToTheRingAndReachTheExitNextToTheHero) {
    const struct {
        const char* name;
        test::Drawing drawing;
        test::Pixel pixel;
        const char* history;
    } edges[] = {
        {"x = 0", test::Drawing().Hero({2, 1}).Monster({5, 5}).Exit({2, 0}), {0, 50}, "L"},
        {"y = 0", test::Drawing().Hero({1, 2}).Monster({5, 5}).Exit({0, 2}), {50, 0}, "U"},
    };
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.name);
        Load(edge.drawing.Text());
        game.FormMouseDown(MouseButton::Left, edge.pixel.x, edge.pixel.y);
        EXPECT_EQ(game.Play().History().Letters(), edge.history);
        EXPECT_EQ(game.Play().Mode(), ModeExit);
    }
}

TEST_F(PlayInput, WithoutAHeroKeysAndClicksDoNothing) {
    // Start-up: Play mode on an empty labyrinth.
    const test::GameSnapshot before = test::TakeSnapshot(game);
    for (const KeyRow& key : KeyTable) {
        if (key.action == Action::Step) game.FormKeyDown(key.key);
    }
    for (int x = 0; x < 140; x += 7) game.FormMouseDown(MouseButton::Left, x, x);
    EXPECT_EQ(window.calls, Calls{});
    EXPECT_EQ(test::TakeSnapshot(game), before);
}

}  // namespace
}  // namespace vg
