// A labyrinth exchanged as a code: the code of what a save writes, opened into no file, and a bad code that changes
// nothing.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "files/LabyrinthCode.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

class LabyrinthCodeCommands : public test::GameTest {
protected:
    LabyrinthCodeCommands() { Load(test::ReadBytes(test::WorkedExamplePath()), "opened.lbr"); }
};

TEST_F(LabyrinthCodeCommands, TheCodeHoldsWhatASaveWrites) {
    const std::string code = game.LabyrinthCode();
    const std::string saved = dir.File("saved.lbr");
    window.saveNames.push_back(saved);
    game.SaveLabyrinth(SaveChoice::AskName);
    EXPECT_EQ(EncodeLabyrinthCode(test::ReadBytes(saved)), code);
}

// The labyrinth comes back whole, solution and all, as a new labyrinth that a replacement asks about.
TEST_F(LabyrinthCodeCommands, ACodeOpensAsANewUnsavedLabyrinth) {
    const std::string code = game.LabyrinthCode();
    const Lattice board = game.Play().StoredBoard();
    const int solution = game.Record().SolutionLength();
    game.StartNewLabyrinth(5, 5);
    window.Take();
    const Outcome opened = game.OpenLabyrinthCode("https://example.org/?level=x#lbr=" + code + "\n");
    EXPECT_TRUE(opened.Has<LabyrinthBegun>());
    EXPECT_EQ(game.Play().StoredBoard(), board);
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_EQ(game.Record().SolutionLength(), solution);
    EXPECT_EQ(game.Record().FileName(), "");
    EXPECT_TRUE(game.HasUnsavedEdits());
}

TEST_F(LabyrinthCodeCommands, ABadCodeSaysWhyAndChangesNothing) {
    Steps("U");
    game.Edit1Click();
    game.EditAtPoint(40, 31);
    const Lattice edited = game.Play().Board();
    window.Take();
    const Outcome refused = game.OpenLabyrinthCode("Zm9v*");
    EXPECT_FALSE(refused.Has<LabyrinthBegun>());
    EXPECT_EQ(window.Take(), Calls{"Error The labyrinth code cannot hold \"*\" (character 5)"});
    EXPECT_EQ(game.Play().Board(), edited);
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
    EXPECT_TRUE(game.HasUnsavedEdits());
}

}  // namespace
}  // namespace vg
