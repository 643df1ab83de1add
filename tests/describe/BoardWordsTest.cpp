// The position in words: the whole board, the walls around the hero and the hint's direction, over positions that
// differ in what matters to a listener (a piece missing, the exit's side, a catch, an escape).
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "describe/BoardWords.h"
#include "texts/EnglishText.h"

namespace vg::test {
namespace {

struct PositionCase {
    const char* name;
    std::string labyrinth;
    std::string moves;  // played first, as letters
    std::string board;  // DescribeBoard
    std::string walls;  // WallsAroundHero
    friend void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }
};

class PositionWords : public GameTest, public testing::WithParamInterface<PositionCase> {};

TEST_P(PositionWords, TellTheBoardAndTheWallsAroundTheHero) {
    Load(GetParam().labyrinth);
    Steps(GetParam().moves);
    EXPECT_EQ(EnglishText(DescribeBoard(game.Play())), GetParam().board);
    EXPECT_EQ(EnglishText(WallsAroundHero(game.Play())), GetParam().walls);
}

// Walls on three sides of the hero in the top left corner, the exit on the fourth.
std::string Corner() {
    return Drawing(3, 4).Hero({1, 1}).Monster({3, 4}).Wall({3, 4}).Wall({4, 3}).Exit({1, 0}).Text();
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PositionWords,
    testing::Values(
        PositionCase{"TheWorkedExamplesStart", WorkedExample(), "",
                     "Labyrinth of 5 rows and 5 columns. Play mode. Hero at row 5, column 1. Monster at row 5, column "
                     "5. Exit up from column 2.",
                     "Walls down and left."},
        PositionCase{"TheMonsterBesideTheHero", WorkedExample(), "UUU",
                     "Labyrinth of 5 rows and 5 columns. Play mode. Hero at row 2, column 1. Monster at row 3, column "
                     "1. Exit up from column 2.",
                     "Wall left. The monster is one step down."},
        PositionCase{"TheExitBesideTheHeroOnTheLeft", Corner(), "",
                     "Labyrinth of 3 rows and 4 columns. Play mode. Hero at row 1, column 1. Monster at row 3, column "
                     "4. Exit left from row 1.",
                     "Walls up, down and right. The exit is one step left."},
        PositionCase{"OpenOnEverySide", Drawing(3, 3).Hero({2, 2}).Monster({3, 3}).Exit({2, 4}).Text(), "",
                     "Labyrinth of 3 rows and 3 columns. Play mode. Hero at row 2, column 2. Monster at row 3, column "
                     "3. Exit right from row 2.",
                     "No walls around the hero."},
        PositionCase{"WalledIn", Drawing(1, 1).Hero({1, 1}).Text(), "",
                     "Labyrinth of 1 rows and 1 columns. Play mode. Hero at row 1, column 1. No monster. No exit.",
                     "Walls on every side."},
        PositionCase{"NoHeroAndTheExitBelow", Drawing(2, 2).Monster({1, 1}).Exit({3, 2}).Text(), "",
                     "Labyrinth of 2 rows and 2 columns. Play mode. No hero. Monster at row 1, column 1. Exit down "
                     "from column 2.",
                     "No hero."},
        // A caught hero stands under the monster: the cell it was caught on, with that cell's walls.
        PositionCase{"Caught", Drawing(5, 5).Monster({1, 3}).Hero({3, 3}).Exit({0, 1}).Text(), "P",
                     "Labyrinth of 5 rows and 5 columns. The hero is caught. Monster at row 3, column 3. Exit "
                     "up from column 1.",
                     "Caught at row 3, column 3. No walls around the hero."},
        // An escaped hero stands on the exit, which is still told.
        PositionCase{"Escaped", WorkedExample(), "UUURUU",
                     "Labyrinth of 5 rows and 5 columns. The hero has escaped. Monster at row 3, column 2. Exit "
                     "up from column 2.",
                     "The hero has escaped."}),
    CaseName);

TEST_F(GameTest, TheHintSaysTheDirectionOfItsCellFromTheHero) {
    Load(WorkedExample());  // the hero at row 5, column 1
    const struct {
        Cell cell;
        const char* said;
    } hints[] = {{{4, 1}, "Hint: up."},
                 {{6, 1}, "Hint: down."},
                 {{5, 0}, "Hint: left."},
                 {{5, 2}, "Hint: right."},
                 {{5, 1}, "Hint: stay where you are."}};
    for (const auto& hint : hints) {
        EXPECT_EQ(EnglishText(HintWords(game.Play(), hint.cell)), hint.said) << hint.cell.row << "," << hint.cell.col;
    }
}

}  // namespace
}  // namespace vg::test
