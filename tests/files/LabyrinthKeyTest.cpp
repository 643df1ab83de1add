// The key that the player's progress is filed under: one per labyrinth content, whatever the file looks like.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "GameFixture.h"
#include "files/FileIO.h"
#include "files/LabyrinthKey.h"

namespace vg {
namespace {

std::string KeyOfText(const std::string& text) {
    const auto parsed = ParseLabyrinth(text);
    const auto& file = std::get<LabyrinthFile>(parsed);
    return LabyrinthKey(file.board, file.dims);
}

test::Drawing Base() { return test::Drawing().Hero({2, 3}).Monster({5, 5}).Wall(SlotRight({4, 4})).Exit({0, 3}); }

TEST(LabyrinthKey, IsStoredProgressSoItNeverChangesForAShippedLabyrinth) {
    // Players' records are filed under this value; a change in the key would lose them.
    const auto text = ReadWholeFile(test::WorkedExamplePath());
    ASSERT_TRUE(text);
    EXPECT_EQ(KeyOfText(*text), "ddb7c1e6c301c14d");
}

TEST(LabyrinthKey, IgnoresTheSolutionAndTheWayTheFileIsWritten) {
    const std::string key = KeyOfText(Base().Text());
    const MoveList solution = test::MovesOf("LLUU");
    std::string withLfOnly = Base().Text(&solution);
    std::erase(withLfOnly, '\r');
    EXPECT_EQ(KeyOfText(Base().Text(&solution)), key);
    EXPECT_EQ(KeyOfText(withLfOnly), key);
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(LabyrinthKey, ChangesWithEveryWallPieceExitAndSize) {
    const std::string key = KeyOfText(Base().Text());
    const struct {
        const char* name;
        test::Drawing drawing;
    } edits[] = {
        {"wall added", Base().Wall(SlotBelow({3, 3}))},
        {"wall removed", test::Drawing().Hero({2, 3}).Monster({5, 5}).Exit({0, 3})},
        {"hero moved", test::Drawing().Hero({2, 2}).Monster({5, 5}).Wall(SlotRight({4, 4})).Exit({0, 3})},
        {"monster moved", test::Drawing().Hero({2, 3}).Monster({5, 4}).Wall(SlotRight({4, 4})).Exit({0, 3})},
        {"exit moved", test::Drawing().Hero({2, 3}).Monster({5, 5}).Wall(SlotRight({4, 4})).Exit({0, 2})},
        {"one more column", test::Drawing(5, 6).Hero({2, 3}).Monster({5, 5}).Wall(SlotRight({4, 4})).Exit({0, 3})},
    };
    for (const auto& edit : edits) EXPECT_NE(KeyOfText(edit.drawing.Text()), key) << edit.name;
}

}  // namespace
}  // namespace vg
