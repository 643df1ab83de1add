// Writing labyrinth files: what is written, where it goes, and that a failed write harms nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>

#include "FileSizeLimit.h"
#include "GameFixture.h"
#include "files/FileIO.h"
#include "texts/EnglishText.h"

namespace vg {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Saves labyrinths through the game and compares the bytes on disk with the expected text; two odd
// names go straight to ReplaceFile. A typical test loads a drawing, queues the dialog answers in
// window.saveNames and window.okCancelAnswers, and then clicks Save or walks the hero out. The
// answers must be queued first, because they are used up while that call runs. In the small
// labyrinth the hero starts at (2, 3) and the exit is at (0, 3), so the steps "UU" solve it and
// lead to a save of the solution.
test::Drawing SmallLabyrinth() {
    return test::Drawing().Hero({2, 3}).Monster({5, 5}).Wall(SlotRight({4, 4})).Exit({0, 3});
}

// A directory iterator has no fixed order, so the names are sorted. Comparing the whole list also
// reveals an extra file left in the folder.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using FileWriting = test::GameTest;

TEST_F(FileWriting, AnEditedLabyrinthHasItsExitGapAtTheRightCharacter) {
    game.StartNewLabyrinth(5, 5);
    game.SelectTool(ToolExit);
    game.EditAtPoint(70, 10);  // ring cell (0, 3)
    game.SelectTool(ToolHero);
    game.EditAtPoint(30, 30);
    game.SelectTool(ToolMonster);
    game.EditAtPoint(110, 110);
    game.OKButtonClick();
    window.saveNames.push_back(dir.File("new.lbr"));
    game.Save1Click();
    // Board column c is character 2c - 1 of a line, counted from 0, and posts stand on the even
    // characters. The exit in column 3 is thus the blank at character 5 of the top line.
    EXPECT_EQ(test::ReadBytes(dir.File("new.lbr")),
              test::JoinLines({"Ver 1.0", "5", "5", "+-+-+ +-+-+", "|T        |", "+         +", "|         |",
                               "+         +", "|         |", "+         +", "|         |", "+         +", "|        M|",
                               "+-+-+-+-+-+", "nosol"}));
}

TEST_F(FileWriting, PostsShowWhetherAWallMeetsThem) {
    const std::string text = test::Drawing(3, 3)
                                 .Hero({1, 1})
                                 .Monster({3, 3})
                                 .Wall(SlotRight({1, 1}))
                                 .Wall(SlotBelow({2, 3}))
                                 .Exit({4, 2})
                                 .Text();
    // The wall right of (1, 1) ends at the post at character 2 of the third line, which becomes a
    // plus, while the post at character 4 there meets no wall and stays blank. The wall below (2,
    // 3) makes character 4 of the fifth line a plus.
    EXPECT_EQ(text, test::JoinLines({"Ver 1.0", "3", "3", "+-+-+-+", "|T|   |", "+ +   +", "|     |", "+   +-+",
                                     "|    M|", "+-+ +-+", "nosol"}));
}

TEST_F(FileWriting, WritingAndReadingBackReproducesTheStoredBoard) {
    // The seed is fixed and the standard defines the raw numbers of mt19937, so a failing round
    // can be repeated on another machine.
    std::mt19937 random(20240613);
    for (int round = 0; round < 20; ++round) {
        const int rows = 1 + static_cast<int>(random() % 30);
        const int cols = 1 + static_cast<int>(random() % 30);
        test::Drawing drawing(rows, cols);
        for (int wall = 0; wall < rows * cols; ++wall) {
            const Cell cell{1 + static_cast<int>(random() % static_cast<unsigned>(rows)),
                            1 + static_cast<int>(random() % static_cast<unsigned>(cols))};
            if (cell.col < cols) drawing.Wall(SlotRight(cell));
            if (cell.row < rows) drawing.Wall(SlotBelow(cell));
        }
        drawing.Hero({rows, 1}).Monster({1, cols}).Exit({0, cols});
        // Odd rounds carry five moves, even rounds an empty list. The moves are the same whatever
        // the board, so they need not lead to the exit; they only have to come back as they were
        // read.
        const MoveList solution = test::MovesOf(round % 2 ? "UDLRP" : "");
        const std::string text = drawing.Text(&solution);
        Load(text);
        const Lattice stored = game.Play().StoredBoard();
        window.saveNames.push_back(dir.File("again.lbr"));
        game.Save1Click();
        EXPECT_EQ(test::ReadBytes(dir.File("again.lbr")), text) << round;
        Load(test::ReadBytes(dir.File("again.lbr")));
        EXPECT_EQ(game.Play().StoredBoard(), stored) << round;
    }
}

TEST_F(FileWriting, TheStoredBoardIsWrittenNotTheGameInProgress) {
    const std::string path = Load(SmallLabyrinth().Text());
    // The hero goes from (2, 3) to (1, 3) and on to (1, 2). The board in play now differs from the
    // stored one, so a file made from it would not match.
    Steps("UL");
    const test::GameSnapshot before = test::TakeSnapshot(game);
    window.saveNames.push_back(dir.File("saved.lbr"));
    game.Save1Click();
    EXPECT_EQ(test::ReadBytes(dir.File("saved.lbr")), test::ReadBytes(path));
    test::GameSnapshot after = test::TakeSnapshot(game);
    EXPECT_EQ(after.play, before.play);
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(after.history, "UL");
}

TEST_F(FileWriting, WithoutHasSolutionNosolIsWrittenAndTheCountIsTheListsLength) {
    const MoveList solution = test::MovesOf("UU");
    const std::string stated =
        test::DrawnFile({"+-+-+ +-+-+", "|         |", "+         +", "|    T    |", "+         +", "|         |",
                         "+         +", "|         |", "+         +", "|        M|", "+-+-+-+-+-+"},
                        {"sol", "5", "UUXDP"});
    // The stated count of 5 includes the X, which is not kept as a move. The list then holds U, U,
    // D and P, and the save must write its length, 4.
    Load(stated);
    window.saveNames.push_back(dir.File("count.lbr"));
    game.Save1Click();
    EXPECT_TRUE(test::ReadBytes(dir.File("count.lbr")).ends_with("sol\r\n4\r\nUUDP\r\n"));

    game.Edit1Click();
    game.EditAtPoint(40, 31);  // the wall right of cell (1, 1): an edited labyrinth has no solution
    game.OKButtonClick();
    window.saveNames.push_back(dir.File("nosol.lbr"));
    game.Save1Click();
    EXPECT_TRUE(test::ReadBytes(dir.File("nosol.lbr")).ends_with("+-+-+-+-+-+\r\nnosol\r\n"));
}

TEST_F(FileWriting, ASaveWithoutTheDialogWritesToTheFileLastReadOrWritten) {
    const std::string opened = Load(SmallLabyrinth().Text(), "opened.lbr");
    const std::string chosen = dir.File("chosen.lbr");
    window.saveNames.push_back(chosen);
    game.Save1Click();
    EXPECT_EQ(game.Record().Source(), FileSourceSave);
    EXPECT_EQ(game.Record().FileName(), chosen);

    // Accepts the question that follows the escape. No save name is queued, so a dialog here would
    // count as cancelled and the solution would not reach the chosen file.
    window.okCancelAnswers.push_back(true);
    Steps("UU");  // the first solution, saved without a dialog
    const MoveList recorded = test::MovesOf("UU");
    EXPECT_EQ(test::ReadBytes(chosen), SmallLabyrinth().Text(&recorded));
    EXPECT_EQ(test::ReadBytes(opened), SmallLabyrinth().Text());

    ASSERT_TRUE(game.LoadLabyrinth(opened).Has<LabyrinthBegun>());
    window.okCancelAnswers.push_back(true);
    Steps("UU");
    EXPECT_EQ(test::ReadBytes(opened), SmallLabyrinth().Text(&recorded));
}

// A cancelled save dialog changes no flag, so a later save cannot go to an unrelated file.
TEST_F(FileWriting, CancelledSaveDialogKeepsWritingToTheFileThatWasRead) {
    const std::string unrelated = Load(test::ReadBytes(test::WorkedExamplePath()), "unrelated.lbr");
    window.saveNames.push_back(unrelated);
    game.Save1Click();  // the save dialog's last name is now the unrelated file
    const std::string opened = Load(SmallLabyrinth().Text(), "opened.lbr");

    // The one queued name was used up by the save above, and a dialog without a queued name acts
    // as cancelled.
    game.Save1Click();  // cancelled
    EXPECT_EQ(window.Take(), (Calls{"AskSave"}));
    EXPECT_EQ(game.Record().Source(), FileSourceOpen);
    EXPECT_TRUE(game.Record().LabyrinthStored());

    window.okCancelAnswers.push_back(true);
    Steps("UU");
    EXPECT_EQ(test::ReadBytes(unrelated), test::ReadBytes(test::WorkedExamplePath()));
    const MoveList recorded = test::MovesOf("UU");
    EXPECT_EQ(test::ReadBytes(opened), SmallLabyrinth().Text(&recorded));
}

// The new file is written beside the old one and renamed over it.
TEST_F(FileWriting, ReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    const std::string path = Load(SmallLabyrinth().Text(), "board.lbr");
    // A hard link is a second name for the same data. Writing in place would change what both
    // names show, while renaming a new file over board.lbr leaves the old bytes under
    // old-link.lbr.
    fs::create_hard_link(path, dir.File("old-link.lbr"));
    // With a common umask such as 022, a new file would be readable by others too, so these rights
    // must be carried over to the replacement.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    window.okCancelAnswers.push_back(true);
    Steps("UU");
    const MoveList recorded = test::MovesOf("UU");
    EXPECT_EQ(test::ReadBytes(path), SmallLabyrinth().Text(&recorded));
    EXPECT_EQ(test::ReadBytes(dir.File("old-link.lbr")), SmallLabyrinth().Text());
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"board.lbr", "old-link.lbr"}));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A write that fails half way leaves the old file as it was and changes no flag.
TEST_F(FileWriting, FailedWriteLeavesTheOldFileAndTheFlags) {
    const std::string path = Load(SmallLabyrinth().Text(), "board.lbr");
    game.Edit1Click();
    game.OKButtonClick();
    window.Take();
    const test::GameSnapshot before = test::TakeSnapshot(game);
    window.saveNames.push_back(path);
    // A write past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error that the game can report.
    IgnoreFileSizeSignal();  // as the game's main does
    {
        // Sixteen bytes have room for the version line, both size lines and one character of the
        // border (9 + 3 + 3 + 1, line ends included), so the text cannot be written whole.
        const test::FileSizeLimit limit(16);
        game.Save1Click();
    }
    EXPECT_EQ(window.calls,
              (Calls{"AskSave", "Error Cannot create file " + path + ": the file size limit was reached"}));
    EXPECT_EQ(test::ReadBytes(path), SmallLabyrinth().Text());
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"board.lbr"}));
    EXPECT_EQ(test::TakeSnapshot(game), before);
}

TEST_F(FileWriting, AFolderCannotBeCreatedAsAFile) {
    Load(SmallLabyrinth().Text());
    window.okCancelAnswers.push_back(true);
    window.saveNames.push_back(dir.Path().string());
    game.Edit1Click();
    game.EditAtPoint(40, 31);  // the wall right of cell (1, 1), away from the escape
    game.OKButtonClick();
    window.Take();
    Steps("UU");  // never stored: the save dialog is asked, and the write fails
    EXPECT_THAT(window.calls,
                ::testing::Contains("Error Cannot create file " + dir.Path().string() + ": a folder, not a file"));
    EXPECT_FALSE(game.Record().LabyrinthStored());
    // A name from the dialog is adopted only after its write succeeds, so the loaded file is still
    // the source.
    EXPECT_EQ(game.Record().Source(), FileSourceOpen);
}

// Names that lead to no file by any walk of link texts: an empty one, and a descriptor's name in /proc, which leads
// to a pipe.
TEST(TargetsWithoutAFile, AreRefusedAsWhatTheyAre) {
    EXPECT_EQ(EnglishText(*ReplaceFile("", "x").why), "no file name given");
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // On Linux this entry is a link whose text looks like pipe:[4242], which names no file. Only a
    // query on the entry itself reaches the pipe.
    const FileWrite write = ReplaceFile("/proc/self/fd/" + std::to_string(ends[1]), "x");
    ::close(ends[0]);
    ::close(ends[1]);
    // Both ends are already closed here, because a failing ASSERT leaves the test at once.
    ASSERT_FALSE(write.ok);
    EXPECT_EQ(EnglishText(*write.why), "a pipe, not a file");
}

TEST_F(FileWriting, ALinkedFileIsWrittenThroughAndTheLinkStays) {
    const std::string real = Load(SmallLabyrinth().Text(), "real.lbr");
    fs::create_symlink(real, dir.File("link.lbr"));
    window.saveNames.push_back(dir.File("link.lbr"));
    window.okCancelAnswers.push_back(true);
    Steps("UU");
    EXPECT_TRUE(fs::is_symlink(dir.File("link.lbr")));
    const MoveList recorded = test::MovesOf("UU");
    EXPECT_EQ(test::ReadBytes(real), SmallLabyrinth().Text(&recorded));
}

}  // namespace
}  // namespace vg
