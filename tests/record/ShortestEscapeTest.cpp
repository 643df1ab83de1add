// Record Shortest Escape: the solver's escape is offered, prompted and written as a live escape of its
// length would be, in every recording case; the position in play stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "GameFixture.h"

namespace vg {
namespace {

using Calls = std::vector<std::string>;

// Two steps up lead out (UU); the monster is shut in its corner.
test::Drawing TwoStepsFromTheExit() {
    // The border closes two sides of (5, 5) and the two walls close the others, so the monster
    // cannot move and the number of passes does not matter.
    return test::Drawing().Hero({2, 3}).Monster({5, 5}).Wall(SlotLeft({5, 5})).Wall(SlotAbove({5, 5})).Exit({0, 3});
}

// The recorded solution is measured against the two moves of UU: longer means three moves, equal
// means two.
enum class Before { NeverStored, StoredWithoutSolution, StoredWithLonger, StoredWithEqual };

// One game on its own window and folder, brought into a recording case.
struct Session {
    // Must stay declared before the game, which is constructed from it: members are initialised in
    // the order of their declaration.
    test::RecordingFront window;
    test::DrivenGame game{window};
    test::ScratchDir dir;

    explicit Session(Before before) {
        game.Start();
        // Only the length of these lists matters. They are all passes and do not lead out, yet
        // they are written to the file as its solution.
        const MoveList longer = test::MovesOf("PPP");
        const MoveList equal = test::MovesOf("PP");
        // Points at one of the two local lists, which live until the constructor ends, or is null
        // for a file without a solution.
        const MoveList* solution = before == Before::StoredWithLonger  ? &longer
                                   : before == Before::StoredWithEqual ? &equal
                                                                       : nullptr;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(
            game.LoadLabyrinth(dir.Write("board.lbr", TwoStepsFromTheExit().Text(solution))).Has<LabyrinthBegun>());
        // Loading makes the labyrinth a stored one, so this case needs a real change committed
        // with OK. The added wall leaves the shortest escape at two moves.
        if (before == Before::NeverStored) {
            game.Edit1Click();
            game.EditAtPoint(40, 31);  // a wall right of (1, 1), away from the escape
            game.OKButtonClick();
        }
        // Drops the calls made while preparing, so that the test sees only what the escape itself
        // causes.
        window.Take();
        // Waits for a save dialog, which opens only in the never stored case; otherwise the name
        // stays in the queue.
        window.saveNames.push_back(dir.File("saved.lbr"));
    }
    std::string Bytes(const std::string& name) const { return test::ReadBytes(dir.File(name)); }
};

struct EscapeCase {
    const char* name;
    Before before;
    // The answer to the prompt: true for OK, false for Cancel.
    bool ok;
    friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }
};

const EscapeCase EscapeCases[] = {
    {"NeverStoredOk", Before::NeverStored, true},
    {"NeverStoredCancel", Before::NeverStored, false},
    {"FirstSolutionOk", Before::StoredWithoutSolution, true},
    {"FirstSolutionCancel", Before::StoredWithoutSolution, false},
    {"BetterSolutionOk", Before::StoredWithLonger, true},
    {"BetterSolutionCancel", Before::StoredWithLonger, false},
};

// The mode panel is the one difference: the live escape stands at the exit, the recorded one in play.
Calls WithoutModePanel(Calls calls) {
    // The list is taken by value, so the caller's calls stay whole. The space at the end of the
    // prefix is part of the match.
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("Status 3 "); });
    return calls;
}

class ShortestEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ShortestEscape, IsRecordedAsTheLiveEscapeOfItsLength) {
    const EscapeCase& c = GetParam();
    // Two sessions prepared alike, each with its own folder, so neither can write into the files
    // of the other.
    Session live(c.before);
    Session recorded(c.before);
    live.window.okCancelAnswers.push_back(c.ok);
    recorded.window.okCancelAnswers.push_back(c.ok);
    // Taken after the preparation and before the recording; the last two checks hold the game in
    // play against it.
    const test::GameSnapshot before = test::TakeSnapshot(recorded.game);

    for (const MoveCode code : test::MovesOf("UU")) live.game.HeroStep(code);
    recorded.game.RecordShortestEscape();

    Calls liveCalls = live.window.Take();
    liveCalls.erase(liveCalls.begin(), std::find(liveCalls.begin(), liveCalls.end(), "Status 3 Exit") + 1);
    // At least the prompt must be left. Without this check the comparison below could pass on two
    // empty lists.
    EXPECT_FALSE(liveCalls.empty());
    EXPECT_EQ(WithoutModePanel(recorded.window.Take()), WithoutModePanel(liveCalls));
    // Both files are compared in each case: board.lbr is the one loaded, saved.lbr the one a save
    // dialog would name. A write to the wrong one of them shows up here.
    for (const std::string name : {"board.lbr", "saved.lbr"}) EXPECT_EQ(recorded.Bytes(name), live.Bytes(name)) << name;
    const FileRecord& record = recorded.game.Record();
    EXPECT_EQ(record.Solution().Letters(), live.game.Record().Solution().Letters());
    EXPECT_EQ(record.HasSolution(), live.game.Record().HasSolution());
    EXPECT_EQ(record.SolutionLength(), live.game.Record().SolutionLength());
    EXPECT_EQ(record.LabyrinthStored(), live.game.Record().LabyrinthStored());
    EXPECT_EQ(recorded.window.showSolutionEnabled, live.window.showSolutionEnabled);
    // Checks the outcome itself and not just that both sessions agree. After Cancel there is
    // either no solution or still the one of three moves, so the length of 2 is reached only with
    // OK.
    EXPECT_EQ(record.HasSolution() && record.SolutionLength() == 2, c.ok);
    // The game in play is left where it stood.
    EXPECT_EQ(recorded.game.Play().Mode(), before.mode);
    EXPECT_EQ(recorded.game.Play().Board(), before.play);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortestEscape, ::testing::ValuesIn(EscapeCases), test::CaseName);

TEST(ShortestEscapeRefused, ARecordedSolutionAsShortIsKeptAndSaidSo) {
    // Two moves against two: the solver's escape has to be strictly shorter than a recorded
    // solution to be offered.
    Session session(Before::StoredWithEqual);
    const std::string bytes = session.Bytes("board.lbr");
    session.game.RecordShortestEscape();
    // The message is the only call, so there is no prompt and no redraw.
    EXPECT_EQ(session.window.Take(),
              Calls{"Message The shortest escape takes 2 moves; the recorded solution is not longer."});
    EXPECT_EQ(session.game.Record().Solution().Letters(), "PP");
    EXPECT_EQ(session.Bytes("board.lbr"), bytes);
}

TEST(ShortestEscapeRefused, NoEscapeAnUnsolvableBoardAndEditModeAreSaidSo) {
    Session session(Before::StoredWithoutSolution);
    session.game.Start();  // an empty labyrinth
    session.window.Take();
    session.game.RecordShortestEscape();
    EXPECT_EQ(session.window.Take(),
              Calls{"Message Cannot solve: the labyrinth must hold exactly one hero, it holds 0."});

    // The border closes the hero's cell above and to the left, the two walls close it to the right
    // and below. The board has its hero, monster and exit, so the answer comes from the search and
    // not from the count of heroes.
    const std::string shutIn = test::Drawing()
                                   .Hero({1, 1})
                                   .Wall(SlotRight({1, 1}))
                                   .Wall(SlotBelow({1, 1}))
                                   .Monster({5, 5})
                                   .Exit({0, 3})
                                   .Text();
    ASSERT_TRUE(session.game.LoadLabyrinth(session.dir.Write("shut-in.lbr", shutIn)).Has<LabyrinthBegun>());
    session.window.Take();
    session.game.RecordShortestEscape();
    EXPECT_EQ(session.window.Take(), Calls{"Message This labyrinth has no escape."});

    session.game.Edit1Click();
    session.window.Take();
    session.game.RecordShortestEscape();  // committed as OK commits, then searched
    // Only the last call is compared, because committing the edit makes calls of its own before
    // the search reports.
    EXPECT_EQ(session.window.Take().back(), "Message This labyrinth has no escape.");
    EXPECT_EQ(session.game.Play().Mode(), ModePlay);
    EXPECT_FALSE(session.game.Record().HasSolution());
}

}  // namespace
}  // namespace vg
