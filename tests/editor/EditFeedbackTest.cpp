// The editor's verdict after each edit, and OK's question about a labyrinth without an escape.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

const std::string NoEscapeQuestion = "Ask Vantor and Grusvald|This labyrinth has no escape. Play it anyway?";

// A new 5 by 5 labyrinth drawn press by press: the hero at (1, 1), the monster shut in at (5, 5) and the
// exit at (0, 3), three moves away.
class EditFeedback : public test::GameTest {
protected:
    void Press(EditTool tool, Cell cell) {
        game.SelectTool(tool);
        const test::Pixel pixel = test::PixelIn(cell, 10, 10);
        game.EditAtPoint(pixel.x, pixel.y);
    }
    void ToggleRightOf(Cell cell) { game.EditAtPoint(20 * cell.col + 20, 20 * cell.row + 11); }
    void ToggleBelow(Cell cell) { game.EditAtPoint(20 * cell.col + 11, 20 * cell.row + 20); }
    void DrawEscapable() {
        game.StartNewLabyrinth(5, 5);
        Press(ToolHero, {1, 1});
        Press(ToolMonster, {5, 5});
        ToggleRightOf({5, 4});
        ToggleBelow({4, 5});
        Press(ToolExit, {0, 3});
        window.Take();
    }
    std::string Last() const { return window.Feedback(); }
};

TEST_F(EditFeedback, EachEditShowsWhatIsMissingThenTheSolversVerdict) {
    game.StartNewLabyrinth(5, 5);
    EXPECT_EQ(Last(), "no hero, no monster, no exit");
    Press(ToolHero, {1, 1});
    EXPECT_EQ(Last(), "no monster, no exit");
    Press(ToolExit, {0, 3});
    EXPECT_EQ(Last(), "no monster");
    Press(ToolMonster, {5, 5});
    EXPECT_EQ(Last(), "escape in 3 (the only one), rating 1.1 Easy");  // a free monster makes a step aside lose
    ToggleRightOf({5, 4});
    ToggleBelow({4, 5});
    EXPECT_EQ(Last(), "escape in 3 (the only one), rating 1.0 Easy");  // the monster is shut in from now on
    ToggleRightOf({1, 1});
    EXPECT_EQ(Last(), "escape in 5, 2 equal escapes, rating 1.0 Easy");  // round by row 2
    ToggleBelow({1, 1});
    EXPECT_EQ(Last(), "no escape");
    ToggleBelow({1, 1});
    EXPECT_EQ(Last(), "escape in 5, 2 equal escapes, rating 1.0 Easy");
    Press(ToolNone, {1, 1});
    EXPECT_EQ(Last(), "no hero");
    EXPECT_EQ(window.feedbackCount, 10);  // one verdict per press and one when editing began
}

TEST_F(EditFeedback, SeveralPiecesReadFromAFileAreCounted) {
    Load(test::Drawing().Hero({1, 1}).Hero({2, 2}).Monster({5, 5}).Monster({4, 4}).Exit({0, 3}).Text());
    game.Edit1Click();
    EXPECT_EQ(window.Feedback(), "2 heroes, 2 monsters");
}

// The step right lets the monster down and loses; a pass first holds him above the wall.
TEST_F(EditFeedback, APuzzleShowsItsRatingBesideItsEscape) {
    Load(test::Drawing(3, 3)
             .Hero({3, 1})
             .Monster({1, 1})
             .Wall(SlotRight({2, 1}))
             .Wall(SlotBelow({2, 1}))
             .Wall(SlotBelow({2, 3}))
             .Exit({0, 3})
             .Text());
    game.Edit1Click();
    EXPECT_EQ(window.Feedback(), "escape in 6 (the only one), rating 2.2 Easy");
}

TEST_F(EditFeedback, UndoAndRedoShowTheVerdictOfTheBoardTheyLeave) {
    DrawEscapable();
    ToggleRightOf({1, 1});
    ToggleBelow({1, 1});
    ASSERT_EQ(Last(), "no escape");
    game.UndoEdit();
    EXPECT_EQ(Last(), "escape in 5, 2 equal escapes, rating 1.0 Easy");
    game.RedoEdit();
    EXPECT_EQ(Last(), "no escape");
}

TEST_F(EditFeedback, OkAsksAboutALabyrinthWithoutEscapeAndCancelKeepsEditing) {
    DrawEscapable();
    ToggleRightOf({1, 1});
    ToggleBelow({1, 1});
    window.Take();
    const test::GameSnapshot before = test::TakeSnapshot(game);

    game.OKButtonClick();  // the empty queue answers Cancel
    EXPECT_EQ(window.Take(), Calls{NoEscapeQuestion});
    EXPECT_EQ(test::TakeSnapshot(game), before);
    EXPECT_FALSE(window.saveEnabled);

    window.okCancelAnswers.push_back(true);
    game.OKButtonClick();
    EXPECT_EQ(window.Take(), (Calls{NoEscapeQuestion, "Enable Save1", "RedrawBoard", "Status 0 5x5", "Status 1 0",
                                    "Status 3 Play", "Status 2 no"}));
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_EQ(game.Play().StoredBoard(), before.play);
}

TEST_F(EditFeedback, OkAsksNothingWhenAPieceIsMissingOrThereIsAnEscape) {
    DrawEscapable();
    Press(ToolNone, {1, 1});
    window.Take();
    game.OKButtonClick();
    EXPECT_EQ(window.Take(), Calls{"Message Where is Vantor?"});

    Press(ToolHero, {1, 1});
    window.Take();
    game.OKButtonClick();
    EXPECT_EQ(window.calls.front(), "Enable Save1");
    EXPECT_EQ(game.Play().Mode(), ModePlay);
}

// The count of shortest escapes beside the escape, with the monster shut in at (5, 5): one, two, or every way up
// and right across an open 5 by 5 but the one through the monster's cell, C(8, 4) - 1 of them.
struct EscapeCountCase {
    const char* name;
    Cell hero;
    Cell exit;
    const char* verdict;
};

const EscapeCountCase EscapeCountCases[] = {
    {"One", {1, 1}, {0, 3}, "escape in 3 (the only one), rating 1.0 Easy"},
    {"Two", {2, 2}, {0, 3}, "escape in 3, 2 equal escapes, rating 1.0 Easy"},
    {"Many", {5, 1}, {0, 5}, "escape in 9, 69 equal escapes, rating 1.0 Easy"},
};

class EscapeCount : public test::GameTest, public ::testing::WithParamInterface<EscapeCountCase> {};

TEST_P(EscapeCount, TheVerdictSaysHowManyShortestEscapesThereAre) {
    const EscapeCountCase& c = GetParam();
    Load(test::Drawing()
             .Hero(c.hero)
             .Monster({5, 5})
             .Wall(SlotLeft({5, 5}))
             .Wall(SlotAbove({5, 5}))
             .Exit(c.exit)
             .Text());
    game.Edit1Click();
    EXPECT_EQ(window.Feedback(), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EscapeCount, ::testing::ValuesIn(EscapeCountCases), test::CaseName);

}  // namespace
}  // namespace vg
