// Entering Edit mode, the palette's tool, the OK checks, and the size dialog's new labyrinth.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// Both ways into Edit mode start from a file with a solution, in the middle of a game.
class EditMode : public test::GameTest {
protected:
    void PlayTheWorkedExample(EditTool tool) {
        path = Load(test::ReadBytes(test::WorkedExamplePath()));
        game.SelectTool(tool);
        Steps("PU");
        window.Take();
    }
    // The labyrinth counts as neither saved nor solved; the list and length it no longer counts, the file
    // and the tool stay.
    void ExpectEditingAfresh(const std::string& sizePanel, EditTool tool) {
        EXPECT_EQ(window.calls, (Calls{"Disable Save1", "Disable ShowSolution1", "RedrawBoard", "Status 0 " + sizePanel,
                                       "Status 1 0", "Status 3 Edit", "Status 2 no"}));
        EXPECT_EQ(game.Play().Mode(), ModeEdit);
        EXPECT_EQ(game.Play().History().CountMoves(), 0);
        EXPECT_FALSE(game.Record().HasSolution());
        EXPECT_FALSE(game.Record().LabyrinthStored());
        EXPECT_EQ(game.Record().Solution().Letters(), "UUURUU");
        EXPECT_EQ(game.Record().SolutionLength(), 6);
        EXPECT_EQ(game.Record().FileName(), path);
        EXPECT_EQ(game.Record().Source(), FileSourceOpen);
        EXPECT_EQ(game.Editing().Tool(), tool);
    }
    std::string path;
};

TEST_F(EditMode, TheEditCommandShowsTheStartingPositionAndForgetsFileAndSolution) {
    PlayTheWorkedExample(ToolMonster);
    game.Edit1Click();
    ExpectEditingAfresh("5x5", ToolMonster);
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
}

TEST_F(EditMode, TheEditCommandDuringEditingKeepsTheEditsAndTheirUndo) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    game.Edit1Click();
    game.EditAtPoint(43, 43);
    game.SelectTool(ToolHero);
    game.EditAtPoint(70, 70);
    const Lattice edited = game.Play().Board();
    ASSERT_NE(edited, game.Play().StoredBoard());
    window.Take();
    game.Edit1Click();
    EXPECT_EQ(window.calls, Calls{});
    EXPECT_EQ(game.Play().Board(), edited);
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
    EXPECT_TRUE(game.Editing().CanUndo());
}

TEST_F(EditMode, TheChosenToolSurvivesEveryWayIntoAndOutOfEditMode) {
    EXPECT_EQ(game.Editing().Tool(), ToolNone);
    for (const EditTool tool : {ToolExit, ToolMonster, ToolHero}) {
        game.SelectTool(tool);
        EXPECT_EQ(window.Take(), Calls{});  // the frame around the palette picture is the window's own
        game.StartNewLabyrinth(5, 5);
        EXPECT_EQ(game.Editing().Tool(), tool);
        game.Edit1Click();
        EXPECT_EQ(game.Editing().Tool(), tool);
        game.Restart();
        EXPECT_EQ(game.Editing().Tool(), tool);
        window.Take();
    }
}

struct OkCase {
    const char* name;
    std::vector<EditTool> placed;  // each tool pressed once on its own cell
    const char* message;           // null when the checks pass
    friend void PrintTo(const OkCase& c, std::ostream* out) { *out << c.name; }
};

const OkCase OkCases[] = {
    {"NothingPlacedNamesOnlyTheHero", {}, "Where is Vantor?"},
    {"ExitAndMonsterWithoutHero", {ToolExit, ToolMonster}, "Where is Vantor?"},
    {"HeroAndMonsterWithoutExit", {ToolHero, ToolMonster}, "Exit not found!!!"},
    {"HeroAndExitWithoutMonster", {ToolHero, ToolExit}, "From who run away?"},
    {"AllThree", {ToolMonster, ToolExit, ToolHero}, nullptr},
};

class OkChecks : public test::GameTest, public ::testing::WithParamInterface<OkCase> {
protected:
    // A labyrinth read from a file with a solution, then edited into a new one of 4 by 6.
    void EditNewLabyrinth(const std::vector<EditTool>& tools) {
        Load(test::ReadBytes(test::WorkedExamplePath()));
        game.StartNewLabyrinth(4, 6);
        for (const EditTool tool : tools) {
            game.SelectTool(tool);
            const Cell cell = tool == ToolHero ? Cell{2, 2} : tool == ToolMonster ? Cell{4, 6} : Cell{0, 3};
            const test::Pixel pixel = test::PixelIn(cell, 10, 10);
            game.EditAtPoint(pixel.x, pixel.y);
        }
        window.Take();
    }
};

TEST_P(OkChecks, ReportTheFirstMissingPieceOrStartPlay) {
    const OkCase& c = GetParam();
    EditNewLabyrinth(c.placed);
    const test::GameSnapshot before = test::TakeSnapshot(game);

    game.OKButtonClick();

    if (c.message) {
        EXPECT_EQ(window.calls, (Calls{std::string("Message ") + c.message}));
        EXPECT_EQ(test::TakeSnapshot(game), before);
        EXPECT_FALSE(window.saveEnabled);
        EXPECT_FALSE(window.showSolutionEnabled);
        return;
    }
    EXPECT_EQ(window.calls,
              (Calls{"Enable Save1", "RedrawBoard", "Status 0 4x6", "Status 1 0", "Status 3 Play", "Status 2 no"}));
    test::GameSnapshot expected = before;
    expected.stored = before.play;
    expected.mode = ModePlay;
    EXPECT_EQ(test::TakeSnapshot(game), expected);
    EXPECT_TRUE(window.saveEnabled);
    EXPECT_FALSE(window.showSolutionEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, OkChecks, ::testing::ValuesIn(OkCases), test::CaseName);

TEST_F(OkChecks, AFailedOkCanBeMendedAndPressedAgain) {
    EditNewLabyrinth({ToolHero, ToolMonster});
    game.OKButtonClick();
    game.SelectTool(ToolExit);
    game.EditAtPoint(10, 50);  // ring cell (2, 0)
    window.Take();
    game.OKButtonClick();
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_EQ(At(game.Play().StoredBoard(), Cell{2, 0}), CellExit);
}

struct SizeCase {
    int rows;
    int cols;
    const char* panel;
};

TEST_F(EditMode, TheSizeDialogsOkGivesANewEmptyLabyrinthInEditMode) {
    // The largest, the smallest and the current size, which is replaced without a question all the same.
    const SizeCase sizes[] = {{30, 30, "30x30"}, {5, 5, "5x5"}, {12, 8, "12x8"}};
    for (const SizeCase& size : sizes) {
        SCOPED_TRACE(size.panel);
        PlayTheWorkedExample(ToolExit);
        game.StartNewLabyrinth(size.rows, size.cols);
        ExpectEditingAfresh(size.panel, ToolExit);
        const Dimensions dims{size.rows + 2, size.cols + 2};
        Lattice empty{};
        BuildEmptyLabyrinth(empty, dims);
        EXPECT_EQ(game.Play().Dims(), dims);
        EXPECT_EQ(game.Play().Board(), empty);
        EXPECT_EQ(test::UsedExtent(game.Play().StoredBoard(), dims), empty);  // beyond it, the old board stays
    }
}

}  // namespace
}  // namespace vg
