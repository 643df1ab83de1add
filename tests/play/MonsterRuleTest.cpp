// The monster's reply to a pass, case by case: horizontal first, then vertical, never around a wall.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"

namespace vg {
namespace {

// Runs one pass by the hero for each position in a table and checks the monster's whole answer. A
// case is turned into a drawing, loaded into a driven game, and played with a single pass, so that
// only the monster moves. The slides are then filtered out of the window's log and compared in
// order, followed by the mode, the hero's cell and the move history. Separate tests cover the
// exact drawing calls, a board without a monster, and replies made silently.
struct MonsterCase {
    const char* name;
    Cell hero;
    Cell monster;
    std::vector<LatticePos> walls;
    std::vector<std::string> slides;  // the monster's moves, in order
    bool caught;
    friend void PrintTo(const MonsterCase& c, std::ostream* out) { *out << c.name; }
};

// The monster gets at most two steps and each one tries the horizontal way first. With the hero at
// (2, 4), the monster at (4, 2) and its right side closed, step one goes up to (3, 2); from there
// the right is open, so step two reaches (3, 3).
const MonsterCase MonsterCases[] = {
    {"AdjacentRightCatchesAtOnce", {3, 3}, {3, 2}, {}, {"3 2 -> 3 3"}, true},
    {"TwoRightCatchesWithTheSecondStep", {3, 4}, {3, 2}, {}, {"3 2 -> 3 3", "3 3 -> 3 4"}, true},
    {"ThreeBelowClosesTwoAndStopsShort", {5, 2}, {2, 2}, {}, {"2 2 -> 3 2", "3 2 -> 4 2"}, false},
    {"HorizontalComesBeforeVertical", {5, 1}, {1, 2}, {}, {"1 2 -> 1 1", "1 1 -> 2 1"}, false},
    {"UpLeftGoesLeftThenUpOnceInTheColumn", {1, 1}, {3, 2}, {}, {"3 2 -> 3 1", "3 1 -> 2 1"}, false},
    {"RightClosedGoesUpThenTriesRightAgain", {2, 4}, {4, 2}, {SlotRight({4, 2})}, {"4 2 -> 3 2", "3 2 -> 3 3"}, false},
    {"SameRowRightClosedStaysWhateverIsAboveOrBelow", {3, 4}, {3, 2}, {SlotRight({3, 2})}, {}, false},
    {"SameRowLeftClosedNeverStepsRight", {3, 1}, {3, 3}, {SlotLeft({3, 3})}, {}, false},
    {"DiagonalWithBothWaysClosedStays", {1, 1}, {3, 3}, {SlotLeft({3, 3}), SlotAbove({3, 3})}, {}, false},
    {"LeftClosedGoesDown", {5, 1}, {3, 3}, {SlotLeft({3, 3})}, {"3 3 -> 4 3", "4 3 -> 4 2"}, false},
    {"SameColumnAboveClosedStays", {1, 3}, {4, 3}, {SlotAbove({4, 3})}, {}, false},
    {"SecondStepBlockedAfterTheFirst", {3, 5}, {3, 2}, {SlotRight({3, 3})}, {"3 2 -> 3 3"}, false},
};

class MonsterRule : public test::GameTest, public ::testing::WithParamInterface<MonsterCase> {};

TEST_P(MonsterRule, ReplyToAPass) {
    const MonsterCase& c = GetParam();
    test::Drawing drawing;
    drawing.Hero(c.hero).Monster(c.monster).Exit({0, 3});
    for (const LatticePos slot : c.walls) drawing.Wall(slot);
    Load(drawing.Text());

    game.HeroStep(MovePass);

    std::vector<std::string> slides;
    int deadEndMarks = 0;
    for (const std::string& call : window.calls) {
        // The prefix is 14 characters long, so what remains is the "from -> to" text used in the
        // table.
        if (call.rfind("Slide monster ", 0) == 0) slides.push_back(call.substr(14));
        deadEndMarks += call == "Status 3 Dead-End";
    }
    EXPECT_EQ(slides, c.slides);
    // Counting the marks also catches a dead end that is announced twice.
    EXPECT_EQ(deadEndMarks, c.caught ? 1 : 0);
    EXPECT_EQ(game.Play().Mode(), c.caught ? ModeDeadEnd : ModePlay);
    EXPECT_EQ(CellAt(c.hero), c.caught ? CellMonster : CellHero);
    // The monster's steps are not moves of the game; the history holds just the hero's pass.
    EXPECT_EQ(game.Play().History().Letters(), "P");
}

INSTANTIATE_TEST_SUITE_P(Cases, MonsterRule, ::testing::ValuesIn(MonsterCases), test::CaseName);

using MonsterReplyTest = test::GameTest;

// The first step already catches, so no second slide may follow, and the mode is announced only
// after the last redraw.
TEST_F(MonsterReplyTest, ACatchDrawsTheMonsterOnTheHerosCellAndLeavesNoHero) {
    Load(test::Drawing().Hero({3, 3}).Monster({3, 2}).Exit({0, 3}).Text());
    game.HeroStep(MovePass);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Status 1 1", "RedrawCell 3 2", "Slide monster 3 2 -> 3 3",
                                                      "RedrawCell 3 3", "Status 3 Dead-End"}));
    EXPECT_EQ(FindLast(game.Play().Board(), game.Play().Dims(), CellHero, ScanArea::WholeGrid), std::nullopt);
}

TEST_F(MonsterReplyTest, WithoutAMonsterTheHeroStillMovesAndNothingAnswers) {
    Load(test::Drawing().Hero({3, 3}).Exit({0, 3}).Text());
    game.HeroStep(MoveLeft);
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"RedrawCell 3 3", "Slide hero 3 3 -> 3 2", "RedrawCell 3 2", "Status 1 1"}));
    EXPECT_EQ(game.Play().Mode(), ModePlay);
}

TEST_F(MonsterReplyTest, SilentRepliesMoveTheMonsterWithoutDrawing) {
    Load(test::Drawing().Hero({3, 4}).Monster({3, 2}).Exit({0, 3}).Text());
    game.ResumeMoves(test::MovesOf("P"));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    for (const std::string& call : window.calls) EXPECT_EQ(call.rfind("Slide", 0), std::string::npos) << call;
    EXPECT_EQ(CellAt({3, 4}), CellMonster);
    EXPECT_EQ(game.Play().Mode(), ModeDeadEnd);
}

}  // namespace
}  // namespace vg
