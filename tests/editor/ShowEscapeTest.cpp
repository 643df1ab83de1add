// Show the Escape in Edit mode: the verdict's shortest escape drawn as the hero's cells and told, gone at the next
// edit and at the end of editing, but not at a move of the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "files/LabyrinthText.h"
#include "rules/PlayOut.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// The worked example's escape, up, up, up, right, up, up, as the hero's cells from (5, 1) to the exit (0, 2).
const std::string ShownEscape = "ShowEscape 5 1 4 1 3 1 2 1 2 2 1 2 0 2";
const std::string ShownNotice = "Notice The shortest escape is drawn on the board: 6 moves.";

class ShowEscape : public test::GameTest {
protected:
    ShowEscape() {
        Load(test::WorkedExample(), "example.lbr");
        game.Edit1Click();
        window.Take();
    }
    long Hidden() {
        const Calls calls = window.Take();
        return std::count(calls.begin(), calls.end(), "HideEscape");
    }
};

TEST_F(ShowEscape, DrawsTheHerosCellsOfTheShortestEscapeAndSaysSo) {
    game.ShowEditedEscape();
    EXPECT_EQ(window.Take(), (Calls{ShownEscape, ShownNotice}));
    EXPECT_TRUE(game.Editing().EscapeShown());
}

TEST(HeroWalk, AWaitOrABlockedMoveRepeatsTheHerosCellAndTheWalkEndsWithTheGame) {
    const LabyrinthFile file = std::get<LabyrinthFile>(ParseLabyrinth(test::WorkedExample()));
    const auto walk = [&file](std::string_view letters) {
        return HeroWalk(file.board, file.dims, test::MovesOf(letters));
    };
    // A pass, then a step left into the rim, then up.
    EXPECT_EQ(walk("PLU"), (std::vector<Cell>{{5, 1}, {5, 1}, {5, 1}, {4, 1}}));
    // The escape's last move reaches the exit; what follows is not played.
    EXPECT_EQ(walk("UUURUUD").back(), (Cell{0, 2}));
    EXPECT_EQ(walk("UUURUUD").size(), 7U);
}

TEST_F(ShowEscape, ABoardWithoutAnEscapeOrWithoutAPieceHasNothingToShow) {
    game.SelectTool(ToolHero);
    game.EditAtPoint(40, 111);  // right of (5, 1)
    game.EditAtPoint(31, 101);  // above (5, 1): the hero is shut in
    window.Take();
    game.ShowEditedEscape();
    EXPECT_EQ(window.Take(), Calls{"Notice There is no escape to show."});

    game.SelectTool(ToolNone);
    game.EditAtPoint(test::PixelIn({5, 5}, 8, 8).x, test::PixelIn({5, 5}, 8, 8).y);  // the monster goes
    window.Take();
    game.ShowEditedEscape();
    EXPECT_EQ(window.Take(), Calls{"Notice There is no escape to show."});
    EXPECT_FALSE(game.Editing().EscapeShown());
}

TEST_F(ShowEscape, OutsideEditModeItDoesNothing) {
    game.OKButtonClick();
    window.Take();
    EXPECT_TRUE(game.ShowEditedEscape().effects.empty());
}

TEST_F(ShowEscape, AMoveOfTheCursorKeepsThePath) {
    game.ShowEditedEscape();
    window.Take();
    game.MoveEditCursor(MoveUp);
    EXPECT_EQ(Hidden(), 0);
    EXPECT_TRUE(game.Editing().EscapeShown());
}

struct EditCase {
    const char* name;
    std::function<void(test::DrivenGame&)> edit;
};

class EveryEditHidesThePath : public ShowEscape, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EveryEditHidesThePath, OnceAndNotAgain) {
    game.EditAtPoint(40, 31);  // the wall right of (1, 1) goes, away from the escape, for undo to take back
    game.ShowEditedEscape();
    ASSERT_TRUE(game.Editing().EscapeShown());
    window.Take();
    GetParam().edit(game);
    EXPECT_EQ(Hidden(), 1);
    EXPECT_FALSE(game.Editing().EscapeShown());
    game.EditAtPoint(40, 91);
    EXPECT_EQ(Hidden(), 0);
}

const EditCase EditCases[] = {
    {"Press", [](test::DrivenGame& game) { game.EditAtPoint(40, 51); }},
    {"Stroke",
     [](test::DrivenGame& game) {
         game.EditAtPoint(20, 50);  // on the rim, near the post left of the slot below (2, 1)
         game.FormMouseMove(70, 50);
         game.FormMouseUp();
     }},
    {"WallAtCursor", [](test::DrivenGame& game) { game.ToggleWallAtCursor(MoveUp); }},
    {"PieceAtCursor", [](test::DrivenGame& game) { game.PlaceAtCursor(ToolMonster); }},
    {"Undo", [](test::DrivenGame& game) { game.UndoEdit(); }},
    {"Mirror", [](test::DrivenGame& game) { game.MirrorLeftRight(); }},
    {"Resize", [](test::DrivenGame& game) { game.ResizeLabyrinth(6, 6); }},
    {"Ok", [](test::DrivenGame& game) { game.OKButtonClick(); }},
    {"Test", [](test::DrivenGame& game) { game.TestLabyrinth(); }},
    {"NewLabyrinth", [](test::DrivenGame& game) { game.StartNewLabyrinth(5, 5); }},
};

INSTANTIATE_TEST_SUITE_P(Edits, EveryEditHidesThePath, ::testing::ValuesIn(EditCases), test::CaseName);

}  // namespace
}  // namespace vg
