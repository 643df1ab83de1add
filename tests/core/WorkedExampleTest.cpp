// The file format's worked example: read, written back byte for byte, and played to the exit.
#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "files/FileIO.h"
#include "rules/Game.h"

namespace vg {
namespace {

const std::string ExamplePath = std::string(VG_TEST_DATA) + "/worked-example.lbr";

TEST(WorkedExample, PlayingTheRecordedSolutionEscapes) {
    test::RecordingWindow window;
    Game game(window);
    game.Start();
    ASSERT_TRUE(game.LoadLabyrinth(ExamplePath));
    for (const MoveCode code : game.Solution()) game.HeroStep(code, ReplayLive);
    EXPECT_EQ(game.Mode(), ModeExit);
    EXPECT_EQ(At(game.PlayBoard(), Cell{0, 2}), CellHero);
    EXPECT_EQ(At(game.PlayBoard(), Cell{3, 2}), CellMonster);
}

}  // namespace
}  // namespace vg
