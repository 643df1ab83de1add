// The review cursor over the worked example: each look says one cell in the words of a step's direction, the hero
// never moves, the edge stops the cursor, and the jumps find the pieces and the cell in front of the exit even after
// a catch or an escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "describe/BoardWords.h"
#include "describe/ReviewCursor.h"
#include "texts/EnglishText.h"

namespace vg::test {
namespace {

// A look: an arrow (U, D, L, R), or a jump to the hero (h), the monster (m) or the exit (x); then what is said.
struct Look {
    char key;
    std::string said;
};

struct LookCase {
    const char* name;
    std::string moves;  // played first, as letters
    std::vector<Look> looks;
    friend void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }
};

Message LookAt(ReviewCursor& cursor, const PlayState& play, char key) {
    switch (key) {
    case 'h': return cursor.ToHero(play);
    case 'm': return cursor.ToMonster(play);
    case 'x': return cursor.ToExit(play);
    case 'U': return cursor.Step(play, MoveUp);
    case 'D': return cursor.Step(play, MoveDown);
    case 'L': return cursor.Step(play, MoveLeft);
    default: return cursor.Step(play, MoveRight);
    }
}

class ReviewLooks : public GameTest, public testing::WithParamInterface<LookCase> {};

TEST_P(ReviewLooks, SayEachCellAndLeaveTheHeroWhereItIs) {
    Load(WorkedExample());
    Steps(GetParam().moves);
    const Lattice before = game.Play().Board();
    ReviewCursor cursor;
    for (const Look& look : GetParam().looks) {
        EXPECT_EQ(EnglishText(LookAt(cursor, game.Play(), look.key)), look.said) << "after '" << look.key << "'";
    }
    EXPECT_TRUE(game.Play().Board() == before);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExample, ReviewLooks,
    testing::Values(
        // A hidden cursor starts from the hero's cell (row 5, column 1).
        LookCase{"ArrowsWalkFromTheHero",
                 "",
                 {{'U', "Row 4, column 1: wall left."},
                  {'R', "Row 4, column 2: no walls."},
                  {'U', "Row 3, column 2: wall up."},
                  {'U', "Row 2, column 2: wall down."},
                  {'U', "Row 1, column 2: walls left and right; exit up."},
                  {'L', "Row 1, column 1: walls up, left and right."}}},
        LookCase{"TheEdgeStopsTheCursor",
                 "",
                 {{'D', "Row 5, column 1: walls down and left; hero here."},
                  {'D', "Edge of the labyrinth."},
                  {'L', "Edge of the labyrinth."},
                  {'R', "Row 5, column 2: wall down."}}},
        LookCase{"JumpsToThePiecesAndTheExit",
                 "",
                 {{'m', "Row 5, column 5: walls down and right; monster here."},
                  {'U', "Row 4, column 5: wall right."},
                  {'x', "Row 1, column 2: walls left and right; exit up."},
                  {'h', "Row 5, column 1: walls down and left; hero here."}}},
        // Caught on row 3, column 1 after three steps up: the hero is under the monster.
        LookCase{"AfterACatchTheHeroIsWhereItWasCaught",
                 "UUUU",
                 {{'h', "Row 1, column 1: walls up, left and right; the hero caught here."},
                  {'m', "Row 1, column 1: walls up, left and right; the hero caught here."}}},
        // The escaped hero stands where the exit was; both jumps find the cell it stepped out from.
        LookCase{"AfterAnEscapeTheCellInFrontOfTheExit",
                 "UUURUU",
                 {{'h', "Row 1, column 2: walls left and right."},
                  {'x', "Row 1, column 2: walls left and right."},
                  {'m', "Row 3, column 2: wall up; monster here."}}}),
    CaseName);

TEST_F(GameTest, TheReviewCursorSaysWhatIsMissing) {
    Load(Drawing(2, 2).Hero({1, 1}).Text());
    ReviewCursor cursor;
    EXPECT_EQ(EnglishText(cursor.ToMonster(game.Play())), "No monster.");
    EXPECT_EQ(EnglishText(cursor.ToExit(game.Play())), "No exit.");
    EXPECT_FALSE(cursor.Where(game.Play()));
    EXPECT_EQ(EnglishText(cursor.ToHero(game.Play())), "Row 1, column 1: walls up and left; hero here.");
    cursor.Hide();
    EXPECT_FALSE(cursor.Where(game.Play()));
}

}  // namespace
}  // namespace vg::test
