// The note after a move into a position with no escape: after a losing move and not after a good one, once a line of
// play, and never before the lost positions are known.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "analysis/LostPositions.h"
#include "solver/EscapeFromHere.h"

namespace vg::test {
namespace {

const std::vector<MoveCode> EveryMove{MoveUp, MoveDown, MoveLeft, MoveRight, MovePass};

// Down from the start loses without a catch, and Up from there stays lost; Left and Right keep a way out.
const std::string LostLineFixture =
    DrawnFile({"+-+-+-+-+-+", "|  T      |", "+   +   + +", "|   |   | |", "+-+ +-+-+ +", "    |     |", "+   +     +",
               "|   |     |", "+-+ + +-+ +", "|    M|   |", "+-+-+-+-+-+"});

bool Warns(const Outcome& outcome) {
    for (const Effect& effect : outcome.effects) {
        const auto* notice = std::get_if<NoticeShown>(&effect);
        if (notice && notice->text == Say(MessageId::WayOutLost, {CommandName::UndoMoveShortcut})) return true;
    }
    return false;
}

class WayOutWarningTest : public GameTest {
protected:
    WayOutWarningTest() {
        Load(LostLineFixture);
        game.Session().ChooseWayOutWarning(WayOutWarning::On);
    }
    void KnowLostPositions() {
        const Lattice& stored = game.Play().StoredBoard();
        game.Session().KnowLostPositions(
            stored, game.Play().Dims(),
            std::make_shared<const LostPositions>(LostPositions::Of(stored, game.Play().Dims())));
    }
    // The solver's own verdict on the position, searched afresh: the warning's lost positions come from elsewhere.
    bool Trapped() const {
        return FindEscapeFromHere(game.Play().StoredBoard(), game.Play().Board(), game.Play().Dims()).state ==
               EscapeState::Trapped;
    }
    // The first move from the position that leads, uncaught, into a position of the kind asked.
    std::optional<MoveCode> MoveInto(bool trapped) {
        for (const MoveCode move : EveryMove) {
            const Outcome outcome = game.HeroStep(move);
            const bool found = outcome.turn == TurnOutcome::Moved && Trapped() == trapped;
            if (outcome.turn != TurnOutcome::Blocked) game.UndoLastMove();
            if (found) return move;
        }
        return std::nullopt;
    }
    // From the start, the moves to a winning position from which a move loses and a second one stays lost, uncaught:
    // the winning moves first, then the two lost ones.
    std::optional<MoveList> LostLine(MoveList before = {}) {
        game.Restart();
        for (const MoveCode move : before) game.HeroStep(move);
        if (const auto losing = MoveInto(true)) {
            game.HeroStep(*losing);
            const auto further = MoveInto(true);
            game.UndoLastMove();
            if (further) {
                before.AppendMove(*losing);
                before.AppendMove(*further);
                return before;
            }
        }
        if (before.CountMoves() == 3) return std::nullopt;
        for (const MoveCode move : EveryMove) {
            game.Restart();
            for (const MoveCode made : before) game.HeroStep(made);
            const Outcome outcome = game.HeroStep(move);
            if (outcome.turn != TurnOutcome::Moved || Trapped()) continue;
            MoveList longer = before;
            longer.AppendMove(move);
            if (auto line = LostLine(longer)) return line;
        }
        return std::nullopt;
    }
    // Plays the line's winning moves and returns its two lost ones.
    std::pair<MoveCode, MoveCode> PlayUpToLostLine() {
        const std::optional<MoveList> line = LostLine();
        EXPECT_TRUE(line) << "the fixture has a lost line two moves long";
        if (!line) return {MovePass, MovePass};
        game.Restart();
        for (int move = 0; move + 2 < line->CountMoves(); ++move) game.HeroStep((*line)[move]);
        return {(*line)[line->CountMoves() - 2], (*line)[line->CountMoves() - 1]};
    }
};

TEST_F(WayOutWarningTest, EveryFirstMoveWarnsExactlyWhenItLeavesNoEscape) {
    KnowLostPositions();
    int warned = 0;
    int good = 0;
    for (const MoveCode move : EveryMove) {
        game.Restart();
        const Outcome outcome = game.HeroStep(move);
        const bool lost = outcome.turn == TurnOutcome::Moved && Trapped();
        EXPECT_EQ(Warns(outcome), lost) << "move " << static_cast<int>(move);
        (lost ? warned : good) += 1;
    }
    EXPECT_GT(warned, 0) << "the fixture has a losing first move";
    EXPECT_GT(good, 0) << "and a good one";
}

TEST_F(WayOutWarningTest, OnceALineUntilMovesAreTakenBackToAWinningPosition) {
    KnowLostPositions();
    const auto [losing, further] = PlayUpToLostLine();
    const MoveList winning = game.Play().History();
    EXPECT_TRUE(Warns(game.HeroStep(losing)));
    EXPECT_FALSE(Warns(game.HeroStep(further))) << "the same lost line";
    game.UndoLastMove();
    EXPECT_FALSE(Warns(game.HeroStep(further))) << "taken back to a position still lost: the same line";
    game.UndoLastMove();
    game.UndoLastMove();
    ASSERT_FALSE(Trapped());
    EXPECT_TRUE(Warns(game.HeroStep(losing))) << "a new line from a winning position";
    game.Restart();
    for (const MoveCode move : winning) EXPECT_FALSE(Warns(game.HeroStep(move)));
    EXPECT_TRUE(Warns(game.HeroStep(losing))) << "after a restart";
}

TEST_F(WayOutWarningTest, NoWarningWhileTheLostPositionsAreNotKnown) {
    EXPECT_TRUE(game.Session().NeedsLostPositions());
    const auto [losing, further] = PlayUpToLostLine();
    EXPECT_FALSE(Warns(game.HeroStep(losing)));
    KnowLostPositions();
    EXPECT_FALSE(game.Session().NeedsLostPositions());
    EXPECT_TRUE(Warns(game.HeroStep(further))) << "known now, and not warned of yet";
}

TEST_F(WayOutWarningTest, OffWarnsOfNothingAndNeedsNothing) {
    KnowLostPositions();
    game.Session().ChooseWayOutWarning(WayOutWarning::Off);
    EXPECT_FALSE(game.Session().NeedsLostPositions());
    const std::optional<MoveCode> losing = MoveInto(true);
    ASSERT_TRUE(losing);
    EXPECT_FALSE(Warns(game.HeroStep(*losing)));
}

TEST_F(WayOutWarningTest, PositionsFoundForAnotherBoardCountForNothing) {
    KnowLostPositions();
    Load(ReadBytes(WorkedExamplePath()), "other.lbr");
    EXPECT_TRUE(game.Session().NeedsLostPositions()) << "another labyrinth";
    Load(LostLineFixture, "again.lbr");
    EXPECT_FALSE(game.Session().NeedsLostPositions()) << "the same labyrinth again";
    game.Edit1Click();
    EXPECT_FALSE(game.Session().NeedsLostPositions()) << "nothing to warn of while editing";
}

}  // namespace
}  // namespace vg::test
