// A replay the player stops between its moves: the position stays, in play, the moves made so far are the
// history, and redo walks the rest one move at a time to where the replay would have ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GameFixture.h"
#include "rules/PlayOut.h"
#include "solver/EscapeFromHere.h"

namespace vg {
namespace {

enum class Replay { ShownSolution, EscapeFromHere };

struct StopCase {
    const char* name;
    Replay replay;
    const char* before;  // the player's own moves first
    int stopAfter;       // moves of the replay made when the player stops it
    friend void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }
};

const StopCase StopCases[] = {
    {"ShownSolutionAfterItsFirstMove", Replay::ShownSolution, "", 1},
    {"ShownSolutionMidwayReplacesThePlayersOwnMoves", Replay::ShownSolution, "PU", 3},
    {"ShownSolutionBeforeItsLastMove", Replay::ShownSolution, "", 5},
    {"EscapeFromHereAfterItsFirstMove", Replay::EscapeFromHere, "", 1},
    {"EscapeFromHereKeepsThePlayersOwnMovesBeforeIt", Replay::EscapeFromHere, "U", 2},
};

class ReplayStop : public test::GameTest, public testing::WithParamInterface<StopCase> {
protected:
    ReplayStop() { Load(test::ReadBytes(test::WorkedExamplePath())); }

    // The moves the replay plays from where the player stands, and the history it leaves when it runs to the end.
    std::pair<MoveList, std::string> Replayed(Replay replay) {
        if (replay == Replay::ShownSolution) return {game.Record().Solution(), game.Record().Solution().Letters()};
        const PlayState& play = game.Play();
        const MoveList escape = FindEscapeFromHere(play.StoredBoard(), play.Board(), play.Dims()).path;
        return {escape, play.History().Letters() + escape.Letters()};
    }
    void Run(Replay replay) {
        if (replay == Replay::ShownSolution) return game.ShowSolution1Click(), void();
        game.PlayEscapeFromHere();
    }
    Lattice After(const std::string& letters) {
        Lattice board = game.Play().StoredBoard();
        PlayMoves(board, game.Play().Dims(), test::MovesOf(letters));
        return test::UsedExtent(board, game.Play().Dims());
    }
    Lattice Board() { return test::UsedExtent(game.Play().Board(), game.Play().Dims()); }
};

TEST_P(ReplayStop, LeavesThePositionInPlayAndRedoWalksTheRest) {
    const StopCase& c = GetParam();
    Steps(c.before);
    const auto [moves, whole] = Replayed(c.replay);
    ASSERT_GT(moves.CountMoves(), c.stopAfter);
    window.stopAnswers.assign(static_cast<std::size_t>(c.stopAfter - 1), false);
    window.stopAnswers.push_back(true);
    window.Take();

    Run(c.replay);

    const std::string made = whole.substr(0, whole.size() - moves.Letters().size() + c.stopAfter);
    EXPECT_EQ(window.stopQuestions, c.stopAfter);
    EXPECT_EQ(game.Play().Mode(), ModePlay);
    EXPECT_EQ(game.Play().History().Letters(), made);
    EXPECT_EQ(Board(), After(made));
    EXPECT_EQ(window.Panel(StatusPanel::Moves), std::to_string(made.size()));
    std::string rest = moves.Letters().substr(static_cast<std::size_t>(c.stopAfter));
    std::reverse(rest.begin(), rest.end());
    EXPECT_EQ(game.Play().UndoneMoves().Letters(), rest) << "the next to redo last";

    for (std::size_t step = 1; step <= rest.size(); ++step) {
        game.RedoMove();
        EXPECT_EQ(game.Play().History().Letters(), whole.substr(0, made.size() + step));
    }
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(Board(), After(whole));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayStop, testing::ValuesIn(StopCases), test::CaseName);

using ReplayStopQuestion = test::GameTest;

// Between moves only: never after the last one, nor once the game has ended, so nothing is put off then.
TEST_F(ReplayStopQuestion, IsAskedBetweenTheMovesOfAReplayOnly) {
    Load(test::ReadBytes(test::WorkedExamplePath()));
    window.stopAnswers = {false, false, false, false, false, true};
    game.ShowSolution1Click();
    EXPECT_EQ(window.stopQuestions, 5);
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    EXPECT_EQ(game.Play().UndoneMoves().CountMoves(), 0);
    EXPECT_EQ(game.Play().History().CountMoves(), 0) << "a replay run to its end leaves the player's own game";

    const struct {
        const char* what;
        std::function<void()> command;
    } others[] = {
        {"a step", [this] { Steps("U"); }},
        {"undo", [this] { game.UndoLastMove(); }},
        {"redo", [this] { game.RedoMove(); }},
        {"restart", [this] { game.Restart(); }},
    };
    for (const auto& other : others) {
        window.stopQuestions = 0;
        other.command();
        EXPECT_EQ(window.stopQuestions, 0) << other.what;
    }
}

}  // namespace
}  // namespace vg
