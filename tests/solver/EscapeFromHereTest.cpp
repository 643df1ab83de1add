// The shortest escape from a position partway through a game, and the positions it declines to search.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "SolverFixtures.h"
#include "rules/PlayOut.h"
#include "solver/EscapeFromHere.h"

namespace vg {
namespace {

using State = EscapeFromHere::State;

struct EscapeCase {
    const char* name;
    std::string played;  // from the worked example's start
    State state;
    std::string path;
    friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }
};

const EscapeCase EscapeCases[] = {
    {"FromTheStart", "", State::Escapable, "UUURUU"},
    {"AfterThreeMoves", "UUU", State::Escapable, "RUU"},
    // A pass lets the monster close in from the bottom row, and no way out is left.
    {"WithNoEscapeLeft", "P", State::Trapped, ""},
    {"AfterTheEscape", "UUURUU", State::Escaped, ""},
    {"AfterACatch", "PP", State::Caught, ""},
};

class FromHere : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(FromHere, FindsTheShortestEscapeFromThePositionReached) {
    const EscapeCase& c = GetParam();
    LabyrinthFile file = test::ReadFixture("worked-example.lbr");
    PlayMoves(file.board, file.dims, test::MovesOf(c.played));
    const Lattice before = file.board;

    const EscapeFromHere escape = FindEscapeFromHere(file.board, file.dims);

    EXPECT_EQ(escape.state, c.state);
    EXPECT_EQ(escape.moves.Letters(), c.path);
    EXPECT_EQ(escape.refusal, "");
    EXPECT_EQ(file.board, before);
}

INSTANTIATE_TEST_SUITE_P(WorkedExample, FromHere, ::testing::ValuesIn(EscapeCases), test::CaseName);

TEST(FromHereOnAnyBoard, APassCanBeTheFirstMove) {
    // The step left would meet the monster coming up; the pass draws it aside first.
    const std::string text =
        test::DrawnFile({"+-+-+ +-+-+", "| |    T| |", "+ +   +-+ +", "| |   |   |", "+-+   +   +", "| |  M    |",
                         "+ +-+ +-+ +", "|   |     |", "+ + +-+   +", "| |       |", "+-+-+-+-+-+"});
    auto parsed = ParseLabyrinth(text);
    const LabyrinthFile& file = std::get<LabyrinthFile>(parsed);
    const EscapeFromHere escape = FindEscapeFromHere(file.board, file.dims);
    EXPECT_EQ(escape.state, State::Escapable);
    EXPECT_EQ(escape.moves.Letters(), "PLU");
}

TEST(FromHereOnAnyBoard, RefusesWhatTheSolverRefusesWithItsReason) {
    // Two heroes, two monsters, no monster; only a missing hero or exit is a game that has ended.
    const test::Drawing drawings[] = {
        test::Drawing().Hero({1, 1}).Hero({1, 3}).Monster({5, 5}).Exit({0, 3}),
        test::Drawing().Hero({1, 1}).Monster({5, 1}).Monster({5, 5}).Exit({0, 3}),
        test::Drawing().Hero({1, 1}).Exit({0, 3}),
    };
    const char* reasons[] = {
        "Cannot solve: the labyrinth must hold exactly one hero, it holds 2.",
        "Cannot solve: the labyrinth must hold exactly one monster, it holds 2.",
        "Cannot solve: the labyrinth must hold exactly one monster, it holds 0.",
    };
    for (std::size_t i = 0; i < std::size(drawings); ++i) {
        auto parsed = ParseLabyrinth(drawings[i].Text());
        const LabyrinthFile& file = std::get<LabyrinthFile>(parsed);
        const EscapeFromHere escape = FindEscapeFromHere(file.board, file.dims);
        EXPECT_EQ(escape.state, State::Refused) << i;
        EXPECT_EQ(escape.refusal, reasons[i]);
        EXPECT_EQ(escape.moves.CountMoves(), 0);
    }
}

}  // namespace
}  // namespace vg
