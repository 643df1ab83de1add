// Positions rebuilt from the stored board: undo, restart and the replay of a move list.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "rules/PlayOut.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

struct UndoCase {
    const char* name;
    test::Drawing drawing;
    std::string moves;
    Calls redraws;  // the four cells: hero and monster before, then after
    Cell hero;
    Cell monster;
    std::string historyAfter;
    friend void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }
};

const UndoCase UndoCases[] = {
    // The monster closes in with the pass and catches the hero on the next step.
    {"AfterACatch",
     test::Drawing().Hero({3, 5}).Monster({3, 1}).Exit({0, 3}),
     "PL",
     {"RedrawCell 3 4", "RedrawCell 3 5", "RedrawCell 3 3"},
     {3, 5},
     {3, 3},
     "P"},
    {"AfterAnEscape",
     test::Drawing().Hero({2, 3}).Monster({5, 5}).Exit({0, 3}),
     "UU",
     {"RedrawCell 0 3", "RedrawCell 5 3", "RedrawCell 1 3", "RedrawCell 5 3"},
     {1, 3},
     {5, 3},
     "U"},
    {"AfterAPass",
     test::Drawing().Hero({1, 1}).Monster({5, 5}).Exit({0, 3}),
     "P",
     {"RedrawCell 1 1", "RedrawCell 5 3", "RedrawCell 1 1", "RedrawCell 5 5"},
     {1, 1},
     {5, 5},
     ""},
    {"WithAnEmptyHistory",
     test::Drawing().Hero({1, 1}).Monster({5, 5}).Exit({0, 3}),
     "",
     {"RedrawCell 1 1", "RedrawCell 5 5", "RedrawCell 1 1", "RedrawCell 5 5"},
     {1, 1},
     {5, 5},
     ""},
};

class Undo : public test::GameTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(Undo, RebuildsTheGameMinusItsLastMoveAndRedrawsOnlyTheFourCells) {
    const UndoCase& c = GetParam();
    Load(c.drawing.Text());
    Steps(c.moves);
    window.Take();

    game.UndoLastMove();

    // The silently rebuilt steps report nothing; the count is written once, at the end.
    Calls expected = c.redraws;
    expected.push_back("Status 1 " + std::to_string(c.historyAfter.size()));
    expected.push_back("Status 3 Play");
    EXPECT_EQ(window.calls, expected);
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_EQ(game.Play().History().Letters(), c.historyAfter);
    EXPECT_EQ(CellAt(c.hero), CellHero);
    EXPECT_EQ(CellAt(c.monster), CellMonster);
    EXPECT_EQ(CellAt({0, 3}), CellExit);
}

INSTANTIATE_TEST_SUITE_P(Cases, Undo, ::testing::ValuesIn(UndoCases), test::CaseName);

using Rebuild = test::GameTest;

struct EndCase {
    const char* name;
    const char* moves;  // from the start to the end mode
    friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.moves; }
};

const EndCase EndCases[] = {{"FromTheDeadEnd", "PL"}, {"FromTheExit", "UUU"}};

class RestartFromAnEnd : public test::GameTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RestartFromAnEnd, BringsBackTheStartWithNoMoves) {
    Load(test::Drawing().Hero({3, 5}).Monster({3, 1}).Exit({0, 5}).Text());
    Steps(GetParam().moves);
    ASSERT_NE(game.Play().Mode(), ModePlay);
    window.Take();
    game.Restart();
    EXPECT_EQ(window.calls, (Calls{"RedrawBoard", "Status 0 5x5", "Status 1 0", "Status 3 Play", "Status 2 no"}));
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
    EXPECT_EQ(game.Play().History().CountMoves(), 0);
    EXPECT_EQ(game.Play().Mode(), ModePlay);
}

INSTANTIATE_TEST_SUITE_P(Ends, RestartFromAnEnd, ::testing::ValuesIn(EndCases), test::CaseName);

TEST_F(Rebuild, ResetDuringEditingTestsTheEditsAsTestDoes) {
    Load(test::DrawnFile({"+-+-+-+-+ +", "|T        |", "+         +", "|         |", "+         +", "|         |",
                          "+         +", "|         |", "+         +", "|        M|", "+-+-+-+-+-+"},
                         {"sol", "1", "R"}));
    game.Edit1Click();
    game.EditAtPoint(30, 41);  // the slot below cell (1, 1)
    ASSERT_NE(game.Play().Board(), game.Play().StoredBoard());
    window.Take();
    const Lattice edited = game.Play().Board();
    game.Restart();  // the edit shut the hero in: asked as Test asks, and cancelled
    EXPECT_EQ(window.calls, (Calls{"Ask Vantor and Grusvald|This labyrinth has no escape. Play it anyway?"}));
    EXPECT_EQ(game.Play().Board(), edited);
    EXPECT_EQ(game.Play().Mode(), ModeEdit);
    EXPECT_FALSE(window.saveEnabled);
    EXPECT_FALSE(window.showSolutionEnabled);
}

TEST_F(Rebuild, ShowSolutionReplaysToTheExitKeepingThePlayersOwnGame) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    Steps("PU");
    window.Take();

    game.ShowSolution1Click();

    ASSERT_GE(window.calls.size(), 5u);
    EXPECT_EQ(Calls(window.calls.begin(), window.calls.begin() + 5),
              (Calls{"RedrawBoard", "Status 0 5x5", "Status 1 2", "Status 3 Play", "Status 2 6"}));
    for (const std::string& call : window.calls) {
        EXPECT_NE(call.rfind("Ask", 0), 0u) << call;
        if (call.rfind("Status 1 ", 0) == 0) {
            EXPECT_EQ(call, "Status 1 2");
        }
    }
    EXPECT_EQ(window.calls.back(), "Status 3 Exit");
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(game.Play().History().Letters(), "PU");

    game.FormKeyDown(Key::Backspace);
    // The position after the pass: the monster came two cells closer along the bottom row.
    EXPECT_EQ(CellAt({5, 1}), CellHero);
    EXPECT_EQ(CellAt({5, 3}), CellMonster);
    EXPECT_EQ(game.Play().History().Letters(), "P");
}

TEST_F(Rebuild, ShowSolutionCountsItsMovesForTheMovesPanelFromNoneToAll) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    Steps("P");
    game.ShowSolution1Click();
    EXPECT_EQ(window.replayProgress, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(window.Panel(StatusPanel::Moves), "1") << "the player's own count, written as before";
    window.replayProgress.clear();
    game.PlayEscapeFromHere();  // its moves join the history, so the panel counts them as it is
    EXPECT_EQ(window.replayProgress, std::vector<int>{});
}

TEST_F(Rebuild, ResumedMovesArePlayedSilentlyAndBecomeTheHistory) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    Steps("P");
    game.UndoLastMove();  // something to redo, which a resumed game drops
    window.Take();
    game.ResumeMoves(test::MovesOf("UUR"));
    EXPECT_EQ(game.Play().History().CountMoves(), 3);
    EXPECT_EQ(game.Play().History().Letters(), "UUR");
    EXPECT_EQ(game.Play().UndoneMoves().CountMoves(), 0);
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    Lattice expected = game.Play().StoredBoard();
    PlayMoves(expected, game.Play().Dims(), test::MovesOf("UUR"));
    EXPECT_EQ(game.Play().Board(), expected);
    const std::vector<std::string> calls = window.Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RedrawBoard"), 1);
    for (const std::string& call : calls) {
        EXPECT_NE(call.rfind("Slide", 0), 0u) << call;
        EXPECT_NE(call.rfind("Ask", 0), 0u) << call;
    }
    EXPECT_EQ(window.Panel(StatusPanel::Moves), "3");
    // Moves that go on past the escape stop where the game ends, as a replay does.
    game.ResumeMoves(test::MovesOf("UUURUUUU"));
    EXPECT_EQ(game.Play().History().CountMoves(), 6);
    EXPECT_EQ(game.Play().Mode(), ModeExit);
}

// The monster shut in its corner: passes never end the game.
TEST_F(Rebuild, AGameLongerThanAnyPlayerMakesIsNotTakenUp) {
    Load(test::Drawing()
             .Hero({1, 1})
             .Monster({5, 5})
             .Wall(SlotLeft({5, 5}))
             .Wall(SlotAbove({5, 5}))
             .Exit({0, 3})
             .Text());
    const auto passes = [](int count) { return test::MovesOf(std::string(static_cast<std::size_t>(count), 'P')); };
    game.ResumeMoves(passes(Game::MaxResumedMoves));
    EXPECT_EQ(game.Play().History().CountMoves(), Game::MaxResumedMoves);
    game.ResumeMoves(passes(Game::MaxResumedMoves + 1));
    EXPECT_EQ(game.Play().History().CountMoves(), 0);
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
    EXPECT_EQ(game.Play().Mode(), ModePlay);
}

TEST_F(Rebuild, ReplayingAnEmptyListOnlyShowsTheStart) {
    Load(test::Drawing().Hero({1, 1}).Monster({5, 5}).Exit({0, 3}).Text());
    Steps("PP");
    window.Take();
    game.ShowSolution1Click();
    EXPECT_EQ(window.calls, (Calls{"RedrawBoard", "Status 0 5x5", "Status 1 2", "Status 3 Play", "Status 2 no"}));
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard());
    EXPECT_EQ(game.Play().Mode(), ModePlay);
}

// Two heroes: once the last one in reading order has escaped, a further step would move the other.
test::Drawing TwoHeroes() { return test::Drawing().Hero({1, 1}).Hero({1, 3}).Monster({5, 5}).Exit({0, 3}); }

TEST_F(Rebuild, ReplayStopsOnceTheGameHasEnded) {
    const MoveList solution = test::MovesOf("UR");
    Load(TwoHeroes().Text(&solution));
    game.ShowSolution1Click();
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(CellAt({1, 1}), CellHero);
    EXPECT_EQ(CellAt({1, 2}), CellEmpty);
}

TEST_F(Rebuild, UndoRebuildStopsOnceTheGameHasEnded) {
    const MoveList solution = test::MovesOf("P");
    Load(TwoHeroes().Text(&solution));
    Steps("U");  // escapes; the prompt is cancelled
    game.ShowSolution1Click();
    ASSERT_EQ(game.Play().Mode(), ModePlay);
    Steps("RR");  // made from the replayed position, recorded after the escape
    ASSERT_EQ(game.Play().History().Letters(), "URR");

    game.UndoLastMove();

    // The rebuild plays U and stops: the other hero stays where it started.
    EXPECT_EQ(CellAt({1, 1}), CellHero);
    EXPECT_EQ(CellAt({0, 3}), CellHero);
    EXPECT_EQ(game.Play().History().Letters(), "UR");
}

}  // namespace
}  // namespace vg
