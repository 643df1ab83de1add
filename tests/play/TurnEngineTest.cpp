// The hero's step: refusals, the order of drawing, the exit, and the three replay modes.
#include <gtest/gtest.h>

#include <random>

#include "GameFixture.h"
#include "rules/Pursuit.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// Hero in the middle, monster in the bottom-right corner, exit above cell (1, 3).
test::Drawing MiddleHero() { return test::Drawing().Hero({3, 3}).Monster({5, 5}).Exit({0, 3}); }

using TurnEngine = test::GameTest;

// The move count is shown before the monster starts. Each slide has a redraw of the cell left
// before it and of the cell reached after it, so (5, 4) is redrawn twice in a row: once to end the
// first step and once to begin the second.
TEST_F(TurnEngine, LiveStepMovesRecordsCountsThenTheMonsterAnswers) {
    Load(MiddleHero().Text());
    game.HeroStep(MoveUp);
    EXPECT_EQ(window.calls, (Calls{"RedrawCell 3 3", "Slide hero 3 3 -> 2 3", "RedrawCell 2 3", "Status 1 1",
                                   "RedrawCell 5 5", "Slide monster 5 5 -> 5 4", "RedrawCell 5 4", "RedrawCell 5 4",
                                   "Slide monster 5 4 -> 5 3", "RedrawCell 5 3"}));
    EXPECT_EQ(game.Play().History().Letters(), "U");
    EXPECT_EQ(CellAt({3, 3}), CellEmpty);
    EXPECT_EQ(CellAt({2, 3}), CellHero);
}

struct RefusedCase {
    const char* name;
    test::Drawing drawing;
    MoveCode moveCode;
    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

class RefusedStep : public test::GameTest, public ::testing::WithParamInterface<RefusedCase> {};

// A refused step costs no turn: the monster does not answer and no move is recorded. The snapshot
// is taken after loading, so it compares only what the step did.
TEST_P(RefusedStep, ChangesNothingAndDrawsNothing) {
    Load(GetParam().drawing.Text());
    const test::GameSnapshot before = test::TakeSnapshot(game);
    game.HeroStep(GetParam().moveCode);
    EXPECT_EQ(window.calls, Calls{});
    EXPECT_EQ(test::TakeSnapshot(game), before);
}

// The last two cases use codes on either side of the valid range 0 to 4. In the boundary case the
// exit is at column 3, so the rim above column 1 is still closed.
const RefusedCase RefusedCases[] = {
    {"WallAbove", MiddleHero().Wall(SlotAbove({3, 3})), MoveUp},
    {"WallBelow", MiddleHero().Wall(SlotBelow({3, 3})), MoveDown},
    {"WallLeft", MiddleHero().Wall(SlotLeft({3, 3})), MoveLeft},
    {"WallRight", MiddleHero().Wall(SlotRight({3, 3})), MoveRight},
    {"BoundaryWall", test::Drawing().Hero({1, 1}).Monster({5, 5}).Exit({0, 3}), MoveUp},
    {"MonsterInTheWay", test::Drawing().Hero({1, 1}).Monster({1, 2}).Exit({0, 3}), MoveRight},
    {"CodeFive", MiddleHero(), static_cast<MoveCode>(5)},
    {"CodeMinusOne", MiddleHero(), static_cast<MoveCode>(-1)},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedStep, ::testing::ValuesIn(RefusedCases), test::CaseName);

// Even a pass needs a hero; without one it is neither counted nor recorded.
TEST_F(TurnEngine, WithoutAHeroAStepDoesNothing) {
    // Start-up: an empty labyrinth, already in Play mode.
    const test::GameSnapshot before = test::TakeSnapshot(game);
    for (const MoveCode code : {MoveUp, MoveDown, MoveLeft, MoveRight, MovePass}) game.HeroStep(code);
    EXPECT_EQ(window.calls, Calls{});
    EXPECT_EQ(test::TakeSnapshot(game), before);
}

TEST_F(TurnEngine, PassIsRecordedAndAnswered) {
    Load(MiddleHero().Text());
    game.HeroStep(MovePass);
    EXPECT_EQ(game.Play().History().Letters(), "P");
    // A pass draws nothing for the hero, so the count is the first call.
    EXPECT_EQ(window.calls.front(), "Status 1 1");
    EXPECT_EQ(CellAt({5, 3}), CellMonster);
}

// The monster stands one step from the cell the hero leaves, yet the exit ends the turn before it
// can answer. The hero's code replaces the exit's on the board, so a later scan finds no exit.
TEST_F(TurnEngine, StepOntoTheExitEndsTheGameAndTheMonsterStaysEvenWhenAdjacent) {
    Load(test::Drawing().Hero({1, 3}).Monster({1, 4}).Exit({0, 3}).Text());
    game.HeroStep(MoveUp);
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(window.calls, (Calls{"RedrawCell 1 3", "Slide hero 1 3 -> 0 3", "RedrawCell 0 3", "Status 1 1",
                                   "Status 3 Exit", "Ask Find solution!|\t   Save solution?"}));
    EXPECT_EQ(CellAt({0, 3}), CellHero);
    EXPECT_EQ(CellAt({1, 4}), CellMonster);
    EXPECT_EQ(FindLast(game.Play().Board(), game.Play().Dims(), CellExit, ScanArea::WholeGrid), std::nullopt);
}

// Live steps, the same moves replayed as the recorded solution, and the position rebuilt silently by undo.
TEST_F(TurnEngine, EveryWayOfPlayingMovesLeavesTheSameBoard) {
    // The wall forces a detour, so the replays must repeat more than a straight chase. First turn:
    // the monster goes (5, 5) to (5, 4), finds the left closed and climbs to (4, 4). Second: (4,
    // 3), (4, 2). Third: (4, 1), then (3, 1), just below the hero at (2, 1).
    const MoveList moves = test::MovesOf("LLU");
    Load(MiddleHero().Wall(SlotLeft({5, 4})).Text(&moves));
    for (const MoveCode code : moves) game.HeroStep(code);
    const Lattice live = game.Play().Board();
    EXPECT_EQ(At(live, Cell{2, 1}), CellHero);
    EXPECT_EQ(At(live, Cell{3, 1}), CellMonster);

    game.ShowSolution1Click();
    EXPECT_EQ(game.Play().Board(), live);
    EXPECT_EQ(game.Play().History().Letters(), "LLU") << "a replay records nothing of its own";

    // This adds a move for undo to take back. The monster at (3, 1) catches the hero at (2, 1) on
    // this pass, so undo has to rebuild the position from before a catch.
    game.HeroStep(MovePass);
    // The earlier steps logged slides, so the log is emptied here to leave only the calls made by
    // undo.
    window.Take();
    game.UndoLastMove();
    EXPECT_EQ(game.Play().Board(), live);
    for (const std::string& call : window.calls) EXPECT_EQ(call.rfind("Slide", 0), std::string::npos) << call;
}

// The live escape ends with a question about saving; rebuilding the same escape must reach the
// exit mode without it.
TEST_F(TurnEngine, AnEscapeRebuiltByUndoNeverPrompts) {
    Load(test::Drawing().Hero({1, 3}).Monster({5, 5}).Exit({0, 3}).Text());
    game.ResumeMoves(test::MovesOf("U"));
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    for (const std::string& call : window.calls) EXPECT_EQ(call.rfind("Ask", 0), std::string::npos) << call;
}

TEST_F(TurnEngine, MovingFromACellWithoutAPieceOnlySaysSo) {
    Load(MiddleHero().Text());
    const test::GameSnapshot before = test::TakeSnapshot(game);
    // The move is requested directly, without the checks of a hero's step, from a cell that holds
    // nothing.
    game.MovePiece({2, 2}, {2, 3});
    EXPECT_EQ(window.calls, (Calls{"Message ou nou!"}));
    EXPECT_EQ(test::TakeSnapshot(game), before);
}

// The turn as the rules state it, scanning the board afresh at every stage, for boards that hold
// several heroes and monsters, where "the last match wins" decides who moves.
void PlainTurn(Lattice& board, Dimensions dims, int moveCode, GameMode& mode) {
    const auto hero = FindLast(board, dims, CellHero, ScanArea::Interior);
    if (!hero) return;
    if (moveCode != MovePass) {
        // Indexed by move code in the order up, down, left, right; a pass never gets here.
        constexpr int RowDeltas[] = {-1, 1, 0, 0};
        constexpr int ColDeltas[] = {0, 0, -1, 1};
        const Cell target{hero->row + RowDeltas[moveCode], hero->col + ColDeltas[moveCode]};
        // The slot is the midpoint of the two cells on the lattice. From (3, 3) to (2, 3) it is
        // (6, 7), between (7, 7) and (5, 7).
        const LatticePos slot{hero->row + target.row + 1, hero->col + target.col + 1};
        // Returning here skips the monster too. Another hero on the target is no obstacle: the two
        // simply become one.
        if (At(board, slot) != SlotOpen || At(board, target) == CellMonster) return;
        // The exit has to be noticed before the hero's code overwrites it below.
        if (At(board, target) == CellExit) mode = ModeExit;
        At(board, *hero) = CellEmpty;
        At(board, target) = CellHero;
    }
    if (mode == ModeExit) return;
    // The hero that moved need not be the one chased. With heroes at (2, 2) and (3, 1), the second
    // moves up to (2, 1); now (2, 2) is last in reading order and the monster goes for it.
    const auto chased = FindLast(board, dims, CellHero, ScanArea::Interior);
    auto monster = FindLast(board, dims, CellMonster, ScanArea::Interior);
    if (!chased || !monster) return;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto next = PursuitStep(board, *chased, *monster);
        if (!next) continue;
        At(board, *monster) = CellEmpty;
        At(board, *next) = CellMonster;
        monster = next;
        // The chased cell stays fixed for both steps, even after the monster has overwritten the
        // hero there.
        if (*monster == *chased) mode = ModeDeadEnd;
    }
}

TEST_F(TurnEngine, CrowdedBoardsMoveAsTheRulesScanThem) {
    std::mt19937 random(11);
    const auto below = [&random](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };
    for (int round = 0; round < 300; ++round) {
        const int rows = 1 + below(8);
        const int cols = 1 + below(8);
        test::Drawing drawing(rows, cols);
        // Counting down to and including zero places one to four heroes, and the next loop one to
        // three monsters, so the board gets at least one of each drawn.
        for (int piece = below(4); piece >= 0; --piece) drawing.Hero({1 + below(rows), 1 + below(cols)});
        for (int piece = below(3); piece >= 0; --piece) drawing.Monster({1 + below(rows), 1 + below(cols)});
        for (int wall = below(rows * cols); wall > 0; --wall) drawing.Wall(SlotRight({1 + below(rows), below(cols)}));
        for (int wall = below(rows * cols); wall > 0; --wall) drawing.Wall(SlotBelow({below(rows), 1 + below(cols)}));
        Load(drawing.Exit({0, 1 + below(cols)}).Text());
        // The expected board is copied once and then advanced only by the plain turn, never
        // refreshed from the game. A difference therefore shows at the first step that causes it.
        Lattice expected = game.Play().Board();
        GameMode expectedMode = ModePlay;
        // Play stops at an escape or a catch, or after 40 moves, since a hero may pass or be
        // refused for a long time.
        for (int step = 0; step < 40 && game.Play().Mode() == ModePlay; ++step) {
            const int moveCode = below(5);
            game.HeroStep(static_cast<MoveCode>(moveCode));
            PlainTurn(expected, game.Play().Dims(), moveCode, expectedMode);
            ASSERT_EQ(game.Play().Board(), expected) << "round " << round << " step " << step;
            ASSERT_EQ(game.Play().Mode(), expectedMode) << "round " << round << " step " << step;
        }
    }
}

}  // namespace
}  // namespace vg
