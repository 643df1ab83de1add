// Saves from Edit mode keep the escape: the file gets the shortest escape the verdict shows, a recorded solution
// stays while it still escapes, a labyrinth with a file of its own is saved there, and Record Shortest Escape commits
// first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>

#include "CliRunner.h"
#include "GameFixture.h"
#include "texts/EnglishText.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// The worked example's board drawn without its solution; its shortest escape takes 6 moves.
class SaveFromEditMode : public test::GameTest {
protected:
    LabyrinthFile Written(const std::string& file) const {
        auto parsed = ParseLabyrinth(test::ReadBytes(file));
        EXPECT_TRUE(std::holds_alternative<LabyrinthFile>(parsed));
        return std::get<LabyrinthFile>(std::move(parsed));
    }
    std::string Verdict() { return EnglishText(game.Session().EditVerdict()); }
};

TEST_F(SaveFromEditMode, ANewLabyrinthIsSavedWithTheVerdictsEscapeAndCheckAgrees) {
    const std::string bare = test::ReadBytes(test::WorkedExamplePath());
    const auto example = std::get<LabyrinthFile>(ParseLabyrinth(bare));
    Load(FormatLabyrinth(example.board, example.dims, nullptr), "bare.lbr");
    game.Edit1Click();
    game.EditAtPoint(40, 111);  // the wall right of (5, 1) goes: the escape stays 6 moves
    EXPECT_EQ(Verdict().substr(0, 11), "escape in 6");
    game.Save1Click();

    const LabyrinthFile file = Written(dir.File("bare.lbr"));
    ASSERT_TRUE(file.solution);
    EXPECT_EQ(file.solution->moves.CountMoves(), 6);
    EXPECT_EQ(window.recorded, std::vector<int>{6});
    const test::CliRun run = test::RunCli(dir, {"check", dir.File("bare.lbr")});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("recorded solution: as short as the shortest escape"), std::string::npos) << run.out;
}

TEST_F(SaveFromEditMode, ALongerRecordedSolutionGivesWayToTheShortestEscapeAnEqualOneStays) {
    // Two passes first, then the recorded solution: 8 moves where 6 do.
    const std::string path = Load(test::ReadBytes(test::WorkedExamplePath()));
    game.Edit1Click();
    game.Save1Click();  // unchanged: the solution of 6 stays, as short as the shortest
    EXPECT_EQ(Written(path).solution->moves.Letters(), "UUURUU");
    EXPECT_EQ(window.recorded, std::vector<int>{});

    const MoveList longer = test::MovesOf("PPUUURUU");
    const auto example = std::get<LabyrinthFile>(ParseLabyrinth(test::ReadBytes(path)));
    Load(FormatLabyrinth(example.board, example.dims, &longer), "longer.lbr");
    game.Edit1Click();
    window.Take();
    game.Save1Click();
    EXPECT_EQ(window.Take(), Calls{}) << "saved to its own file, no dialog";
    EXPECT_EQ(Written(dir.File("longer.lbr")).solution->moves.CountMoves(), 6);
}

TEST_F(SaveFromEditMode, ARecordedSolutionSurvivesEditsWhileItEscapesAndIsDroppedWithAWordOtherwise) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    game.Edit1Click();
    game.EditAtPoint(40, 111);  // right of (5, 1), off the solution's way
    EXPECT_EQ(Verdict().find("no longer"), std::string::npos);
    game.OKButtonClick();
    EXPECT_TRUE(game.Record().HasSolution());
    EXPECT_EQ(game.Record().Solution().Letters(), "UUURUU");
    EXPECT_TRUE(window.showSolutionEnabled);

    game.Edit1Click();
    game.EditAtPoint(31, 101);  // above (5, 1): the hero is shut in
    EXPECT_EQ(Verdict(), "no escape, the recorded solution no longer escapes");
    game.UndoEdit();
    EXPECT_EQ(Verdict().find("no longer"), std::string::npos) << "the undo brings it back";
    game.RedoEdit();
    window.okCancelAnswers.push_back(true);  // play it without an escape
    game.OKButtonClick();
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_FALSE(game.Record().HasSolution());
    EXPECT_FALSE(window.showSolutionEnabled);
}

TEST_F(SaveFromEditMode, RecordShortestEscapeWhileEditingCommitsAsOkDoesThenOffersTheEscape) {
    game.StartNewLabyrinth(5, 5);
    for (const auto& [tool, cell] :
         {std::pair(ToolHero, Cell{2, 3}), std::pair(ToolMonster, Cell{5, 5}), std::pair(ToolExit, Cell{0, 3})}) {
        game.SelectTool(tool);
        const test::Pixel pixel = test::PixelIn(cell, 10, 10);
        game.EditAtPoint(pixel.x, pixel.y);
    }
    window.Take();
    window.okCancelAnswers.push_back(true);
    window.saveNames.push_back(dir.File("recorded.lbr"));
    game.RecordShortestEscape();
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    const Calls calls = window.Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "Enable Save1");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Ask Find solution!|            Save labirint and solution?"),
              calls.end());
    ASSERT_TRUE(game.Record().HasSolution());
    EXPECT_EQ(Written(dir.File("recorded.lbr")).solution->moves.CountMoves(), game.Record().SolutionLength());

    // A solution that still escapes, as short as the shortest: nothing to record.
    game.Edit1Click();
    window.Take();
    game.RecordShortestEscape();
    EXPECT_EQ(window.Take().back(), "Message The shortest escape takes " +
                                        std::to_string(game.Record().SolutionLength()) +
                                        " moves; the recorded solution is not longer.");
}

TEST_F(SaveFromEditMode, AFileThatRefusesTheSaveLeavesTheDialogForAnotherName) {
    const std::string path = Load(test::ReadBytes(test::WorkedExamplePath()));
    game.Edit1Click();
    game.EditAtPoint(40, 111);
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // no longer a file that can be replaced
    window.Take();
    window.saveNames.push_back(dir.File("elsewhere.lbr"));
    game.Save1Click();
    const Calls calls = window.Take();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].substr(0, 24), "Error Cannot create file");
    EXPECT_EQ(calls[1], "AskSave");
    EXPECT_EQ(game.Record().FileName(), dir.File("elsewhere.lbr"));
    EXPECT_TRUE(Written(dir.File("elsewhere.lbr")).solution);
}

}  // namespace
}  // namespace vg
