// The key that the player's progress is filed under: one per labyrinth content, whatever the file looks like.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "GameFixture.h"
#include "files/FileIO.h"
#include "files/LabyrinthKey.h"

namespace vg {
namespace {

// Compares the keys of labyrinths that are given as file text. Each text is parsed first and only
// the board and its dimensions go into LabyrinthKey, so a solution or a different line end cannot
// reach the key. The tests hold one key to a fixed value, expect equal keys for the same content
// written differently, and expect a different key after each single edit of the base drawing.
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
    // The value is a literal, so a change to either the key's calculation or the example's board
    // shows up here.
    EXPECT_EQ(KeyOfText(*text), "ddb7c1e6c301c14d");
}

TEST(LabyrinthKey, IgnoresTheSolutionAndTheWayTheFileIsWritten) {
    const std::string key = KeyOfText(Base().Text());
    const MoveList solution = test::MovesOf("LLUU");
    std::string withLfOnly = Base().Text(&solution);
    std::erase(withLfOnly, '\r');
    EXPECT_EQ(KeyOfText(Base().Text(&solution)), key);
    EXPECT_EQ(KeyOfText(withLfOnly), key);
    // The key is 16 lowercase hexadecimal digits, leading zeros included.
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
}

struct KeyEdit {
    const char* name;
    test::Drawing drawing;
    friend void PrintTo(const KeyEdit& edit, std::ostream* out) { *out << edit.name; }
};

// Each entry differs from Base() in one respect only, so a failure names the part that the key
// misses. OneMoreColumn keeps the pieces and the wall in the same cells and changes just the width
// from 5 to 6.
std::vector<KeyEdit> KeyEdits() {
    return {
        {"WallAdded", Base().Wall(SlotBelow({3, 3}))},
        {"WallRemoved", test::Drawing().Hero({2, 3}).Monster({5, 5}).Exit({0, 3})},
        {"HeroMoved", test::Drawing().Hero({2, 2}).Monster({5, 5}).Wall(SlotRight({4, 4})).Exit({0, 3})},
        {"MonsterMoved", test::Drawing().Hero({2, 3}).Monster({5, 4}).Wall(SlotRight({4, 4})).Exit({0, 3})},
        {"ExitMoved", test::Drawing().Hero({2, 3}).Monster({5, 5}).Wall(SlotRight({4, 4})).Exit({0, 2})},
        {"OneMoreColumn", test::Drawing(5, 6).Hero({2, 3}).Monster({5, 5}).Wall(SlotRight({4, 4})).Exit({0, 3})},
    };
}

using LabyrinthKeyChanges = ::testing::TestWithParam<KeyEdit>;

TEST_P(LabyrinthKeyChanges, WithEveryWallPieceExitAndSize) {
    EXPECT_NE(KeyOfText(GetParam().drawing.Text()), KeyOfText(Base().Text()));
}

INSTANTIATE_TEST_SUITE_P(Edits, LabyrinthKeyChanges, ::testing::ValuesIn(KeyEdits()), test::CaseName);

}  // namespace
}  // namespace vg
