// What each command returns: the turn, the steps in order and the message ids; every question as a state and each
// answer to it; a replay as a queue; and a whole game played by a front end through nothing but the outcomes.
#include <gtest/gtest.h>

#include <map>

#include "GameFixture.h"

namespace vg {

// Makes a failed comparison readable, as in "hero 3,3->2,3". GoogleTest finds PrintTo by
// argument-dependent lookup, which does not look into the unnamed namespace, so this stands in vg
// itself.
void PrintTo(const PieceStep& step, std::ostream* out) {
    *out << (step.piece == Piece::Hero ? "hero " : "monster ") << step.from.row << "," << step.from.col << "->"
         << step.to.row << "," << step.to.col;
}

namespace {

// Picks the piece moves out of the mixed effects and keeps their order, because the tests compare
// the hero's step and the monster's reply as one sequence.
std::vector<PieceStep> StepsOf(const Outcome& outcome) {
    std::vector<PieceStep> steps;
    for (const Effect& effect : outcome.effects) {
        if (const auto* step = std::get_if<PieceStep>(&effect)) steps.push_back(*step);
    }
    return steps;
}

// The ids of the texts the outcome shows, in boxes, notes and the mode panel.
std::vector<MessageId> SaidOf(const Outcome& outcome) {
    std::vector<MessageId> said;
    for (const Effect& effect : outcome.effects) {
        if (const auto* shown = std::get_if<MessageShown>(&effect)) said.push_back(shown->text.id);
        if (const auto* notice = std::get_if<NoticeShown>(&effect)) said.push_back(notice->text.id);
        const auto* panel = std::get_if<PanelShown>(&effect);
        // Texts for other panels are skipped; only the mode panel counts as something said.
        if (panel && panel->panel == StatusPanel::Mode) said.push_back(panel->text.id);
    }
    return said;
}

// A game on a labyrinth read from its text, without any front end: each command's outcome is all there is.
class Bare : public testing::Test {
protected:
    // A failed ASSERT_TRUE returns from the function it stands in, which must therefore be void.
    // It ends Load, not the test that called it.
    void Load(const std::string& text) {
        const Outcome read = game.LoadLabyrinth(dir.Write("board.lbr", text));
        ASSERT_TRUE(read.Has<LabyrinthBegun>());
    }
    // Declared before the game, so it is destroyed after it and the directory outlasts the game
    // that reads from it.
    test::ScratchDir dir;
    Game game;
};

// One move from a freshly loaded drawing and everything its outcome must report. An empty steps,
// said or question means that nothing of the kind may appear, not that it goes unchecked.
struct TurnCase {
    const char* name;
    test::Drawing drawing;
    MoveCode move;
    TurnOutcome turn;
    std::vector<PieceStep> steps;
    std::vector<MessageId> said;
    std::optional<QuestionId> question;
    // Lets GoogleTest print the case's name instead of the raw bytes of the struct.
    friend void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }
};

// The exit is three steps straight up from the hero, so a single MoveUp from here is an ordinary
// move and not yet an escape.
test::Drawing MiddleHero() { return test::Drawing().Hero({3, 3}).Monster({5, 5}).Exit({0, 3}); }

// The monster closes the column gap first: from (5, 5), with the hero in column 3, it goes to (5,
// 4) and (5, 3). A blocked move gets no reply at all, and a catch ends the reply after the step
// that lands on the hero.
const TurnCase TurnCases[] = {
    {"Moved",
     MiddleHero(),
     MoveUp,
     TurnOutcome::Moved,
     {{Piece::Hero, {3, 3}, {2, 3}}, {Piece::Monster, {5, 5}, {5, 4}}, {Piece::Monster, {5, 4}, {5, 3}}},
     {},
     {}},
    {"BlockedByAWall", MiddleHero().Wall(SlotAbove({3, 3})), MoveUp, TurnOutcome::Blocked, {}, {}, {}},
    {"BlockedByTheMonster",
     test::Drawing().Hero({1, 1}).Monster({1, 2}).Exit({0, 3}),
     MoveRight,
     TurnOutcome::Blocked,
     {},
     {},
     {}},
    {"PassAnswered",
     MiddleHero(),
     MovePass,
     TurnOutcome::Moved,
     {{Piece::Monster, {5, 5}, {5, 4}}, {Piece::Monster, {5, 4}, {5, 3}}},
     {},
     {}},
    {"Caught",
     test::Drawing().Hero({3, 3}).Monster({3, 2}).Exit({0, 3}),
     MovePass,
     TurnOutcome::Caught,
     {{Piece::Monster, {3, 2}, {3, 3}}},
     {MessageId::CaughtMode},
     {}},
    {"EscapedFromAStoredFile",
     test::Drawing().Hero({1, 3}).Monster({1, 4}).Exit({0, 3}),
     MoveUp,
     TurnOutcome::Escaped,
     {{Piece::Hero, {1, 3}, {0, 3}}},
     {MessageId::ModeExit},
     QuestionId::RecordSolution},
};

// Bare already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Turns : public Bare, public testing::WithParamInterface<TurnCase> {};

TEST_P(Turns, ReportTheOutcomeTheStepsInOrderAndWhatIsSaid) {
    const TurnCase& c = GetParam();
    Load(c.drawing.Text());
    const Outcome outcome = game.HeroStep(c.move);
    EXPECT_EQ(outcome.turn, c.turn);
    EXPECT_EQ(StepsOf(outcome), c.steps);
    EXPECT_EQ(SaidOf(outcome), c.said);
    // Reduces the question to its id, with no question becoming an empty optional, so that one
    // comparison covers both cases.
    EXPECT_EQ(outcome.question ? std::optional(outcome.question->id) : std::nullopt, c.question);
    // The game must hold a question open exactly when the outcome asks one.
    EXPECT_EQ(game.Pending().has_value(), c.question.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, Turns, testing::ValuesIn(TurnCases), test::CaseName);

// MoveUp takes the hero to (2, 3) and the monster by way of (5, 4) to (5, 3). Undoing it has to
// put both back without showing any piece moving.
TEST_F(Bare, AnUndoRebuildsSilentlyAndReportsOnlyTheCellsThatChanged) {
    Load(MiddleHero().Text());
    game.HeroStep(MoveUp);
    const Outcome undo = game.UndoLastMove();
    EXPECT_FALSE(undo.turn) << "no move of the player's";
    EXPECT_TRUE(StepsOf(undo).empty());
    std::map<std::pair<int, int>, std::int32_t> cells;
    for (const Effect& effect : undo.effects) {
        // Keyed by cell, so the order of the reports does not matter, and a cell reported twice
        // keeps its last content.
        if (const auto* cell = std::get_if<CellShown>(&effect)) cells[{cell->cell.row, cell->cell.col}] = cell->content;
    }
    // Two cells regain their piece and two become empty. (5, 4) must be absent: the monster only
    // passed through it, so it is empty before and after the undo.
    EXPECT_EQ(cells, (std::map<std::pair<int, int>, std::int32_t>{
                         {{3, 3}, CellHero}, {{2, 3}, CellEmpty}, {{5, 5}, CellMonster}, {{5, 3}, CellEmpty}}));
}

TEST_F(Bare, HelpWhereThereIsNoneNamesTheCommandsThatGoOn) {
    Load(test::Drawing().Hero({3, 3}).Monster({3, 2}).Exit({0, 3}).Text());
    game.HeroStep(MovePass);
    const Outcome hint = game.ShowHint();
    // Has to be an ASSERT: the next line takes the first effect, which an empty list does not
    // have.
    ASSERT_EQ(SaidOf(hint), std::vector<MessageId>{MessageId::CaughtHelp});
    const auto& notice = std::get<NoticeShown>(hint.effects.front());
    EXPECT_EQ(notice.text.args, (std::vector<MessageArg>{CommandName::UndoMove, CommandName::Restart}));
}

// Where a question is asked, each answer, and what stands after it.
struct AnswerCase {
    const char* name;
    // Brings the game to the point where the question is open and returns the outcome that asks
    // it.
    std::function<Outcome(Game&, test::ScratchDir&)> ask;
    QuestionId question;
    Reply reply;
    // Checks the game and the outcome of the answer, not the outcome that asked.
    std::function<void(const Game&, const Outcome&)> expect;
    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }
};

// Walls and the corner hold the monster at (5, 5), so nothing disturbs the hero's two steps up
// from (2, 3) through (1, 3) to the exit at (0, 3).
const std::string ShutIn =
    test::Drawing().Hero({2, 3}).Monster({5, 5}).Wall(SlotLeft({5, 5})).Wall(SlotAbove({5, 5})).Exit({0, 3}).Text();

// The labyrinth comes from a file, so the escape asks only about recording the solution.
// DrawAndEscape has no file behind it and is asked about the labyrinth as well.
Outcome ReadAndEscape(Game& game, test::ScratchDir& dir) {
    game.LoadLabyrinth(dir.Write("shut-in.lbr", ShutIn));
    game.HeroStep(MoveUp);
    return game.HeroStep(MoveUp);
}

// The monster is not walled in here, but it starts six steps from (1, 3) and gets one reply of two
// steps before the hero leaves, so it cannot interfere.
Outcome DrawAndEscape(Game& game, test::ScratchDir&) {
    game.StartNewLabyrinth(5, 5);
    for (const auto& [tool, cell] :
         {std::pair{ToolHero, Cell{2, 3}}, {ToolMonster, Cell{5, 5}}, {ToolExit, Cell{0, 3}}}) {
        game.SelectTool(tool);
        // Ten pixels into the cell is clear of its edges, where a click would edit a wall instead
        // of the cell.
        const test::Pixel pixel = test::PixelIn(cell, 10, 10);
        game.EditAtPoint(pixel.x, pixel.y);
    }
    // Ends the editing; the steps that follow need Play mode.
    game.OKButtonClick();
    game.HeroStep(MoveUp);
    return game.HeroStep(MoveUp);
}

// A board whose hero is walled in: OK asks whether to play it all the same.
Outcome EditToNoEscape(Game& game, test::ScratchDir& dir) {
    // Cell (2, 3) covers x = 61 to 80 and y = 41 to 60, and walls are clicked on the multiples of
    // 20. So y = 40 is the wall above and y = 60 the one below, while x = 60 and x = 80 are the
    // sides; the added 11 aims at the middle of the wall.
    game.LoadLabyrinth(dir.Write("shut-in.lbr", ShutIn));
    game.Edit1Click();
    game.EditAtPoint(20 * 3 + 11, 20 * 2);         // the wall above (2, 3)
    game.EditAtPoint(20 * 3, 20 * 2 + 11);         // left of it
    game.EditAtPoint(20 * 4, 20 * 2 + 11);         // right of it
    return game.EditAtPoint(20 * 3 + 11, 20 * 3);  // below it
}

// Same board as in TestWithoutEscape and the same question, but a Yes here leads to play and there
// to a test.
Outcome OkWithoutEscape(Game& game, test::ScratchDir& dir) {
    EditToNoEscape(game, dir);
    return game.OKButtonClick();
}

Outcome TestWithoutEscape(Game& game, test::ScratchDir& dir) {
    EditToNoEscape(game, dir);
    return game.TestLabyrinth();
}

// The click changes the wall between (1, 1) and (1, 2), which is off the hero's way up column 3.
// The escape remains, so the question is about saving and not about playing without an escape.
Outcome SettleAfterAnEdit(Game& game, test::ScratchDir& dir) {
    game.LoadLabyrinth(dir.Write("shut-in.lbr", ShutIn));
    game.Edit1Click();
    game.EditAtPoint(40, 31);
    return game.SettleUnsavedEdits();
}

// A scene appears once for each reply tried on it. An answer may itself end in a question: a Yes
// to saving goes on to FileToSaveAs, which the case then finds in the outcome it is given.
const AnswerCase AnswerCases[] = {
    {"RecordSolutionYes", ReadAndEscape, QuestionId::RecordSolution, Reply::Yes,
     [](const Game& game, const Outcome& after) {
         // The two steps of ReadAndEscape, one letter per move.
         EXPECT_EQ(game.Record().Solution().Letters(), "UU");
         EXPECT_TRUE(after.Has<LabyrinthWritten>());
         EXPECT_TRUE(after.Has<SolutionRecorded>());
     }},
    {"RecordSolutionCancel", ReadAndEscape, QuestionId::RecordSolution, Reply::Cancel,
     [](const Game& game, const Outcome& after) {
         EXPECT_FALSE(game.Record().HasSolution());
         EXPECT_TRUE(after.effects.empty());
     }},
    {"RecordLabyrinthAndSolutionYesAsksForAName", DrawAndEscape, QuestionId::RecordLabyrinthAndSolution, Reply::Yes,
     [](const Game& game, const Outcome& after) {
         // ASSERT, because the next line reads through the optional.
         ASSERT_TRUE(after.question);
         EXPECT_EQ(after.question->id, QuestionId::FileToSaveAs);
         EXPECT_TRUE(game.Record().HasSolution()) << "held until the file is written";
     }},
    {"PlayWithoutEscapeYesPlays", OkWithoutEscape, QuestionId::PlayWithoutEscape, Reply::Yes,
     [](const Game& game, const Outcome&) { EXPECT_EQ(game.Play().Mode(), ModePlay); }},
    {"PlayWithoutEscapeCancelKeepsEditing", OkWithoutEscape, QuestionId::PlayWithoutEscape, Reply::Cancel,
     [](const Game& game, const Outcome&) { EXPECT_EQ(game.Play().Mode(), ModeEdit); }},
    {"TestWithoutEscapeYesTests", TestWithoutEscape, QuestionId::PlayWithoutEscape, Reply::Yes,
     [](const Game& game, const Outcome&) {
         EXPECT_EQ(game.Play().Mode(), ModePlay);
         EXPECT_TRUE(game.Editing().Testing());
     }},
    {"TestWithoutEscapeCancelIsNoTest", TestWithoutEscape, QuestionId::PlayWithoutEscape, Reply::Cancel,
     [](const Game& game, const Outcome&) {
         EXPECT_EQ(game.Play().Mode(), ModeEdit);
         EXPECT_FALSE(game.Editing().Testing());
     }},
    {"SaveChangesYesAsksForAName", SettleAfterAnEdit, QuestionId::SaveChanges, Reply::Yes,
     [](const Game& game, const Outcome& after) {
         ASSERT_TRUE(after.question);
         EXPECT_EQ(after.question->id, QuestionId::FileToSaveAs);
         EXPECT_EQ(game.Play().Mode(), ModePlay) << "committed as OK commits, before the name";
     }},
    {"SaveChangesNoGoesOn", SettleAfterAnEdit, QuestionId::SaveChanges, Reply::No,
     [](const Game&, const Outcome& after) { EXPECT_EQ(after.settled, Settlement::GoOn); }},
    {"SaveChangesCancelStops", SettleAfterAnEdit, QuestionId::SaveChanges, Reply::Cancel,
     [](const Game& game, const Outcome& after) {
         EXPECT_EQ(after.settled, Settlement::Stop);
         EXPECT_EQ(game.Play().Mode(), ModeEdit);
     }},
    {"OpenCancelChangesNothing", [](Game& game, test::ScratchDir&) { return game.Open1Click(); },
     QuestionId::FileToOpen, Reply::Cancel,
     [](const Game& game, const Outcome& after) {
         EXPECT_TRUE(after.effects.empty());
         EXPECT_FALSE(game.Pending());
     }},
};

class Answers : public Bare, public testing::WithParamInterface<AnswerCase> {};

// The question has to be found both in the outcome and in the game before it is answered, since
// Answer is given only the reply and relies on what the game holds pending.
TEST_P(Answers, GoOnFromWhereTheQuestionWasAsked) {
    const AnswerCase& c = GetParam();
    const Outcome asked = c.ask(game, dir);
    ASSERT_TRUE(asked.question);
    EXPECT_EQ(asked.question->id, c.question);
    ASSERT_TRUE(game.Pending());
    const Outcome after = game.Answer(c.reply);
    c.expect(game, after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Answers, testing::ValuesIn(AnswerCases), test::CaseName);

// Restart stands for the other commands. The late Yes then finds no question, so it must have no
// effect and record nothing.
TEST_F(Bare, AnyOtherCommandDropsTheQuestionUnanswered) {
    ReadAndEscape(game, dir);
    ASSERT_TRUE(game.Pending());
    game.Restart();
    EXPECT_FALSE(game.Pending());
    EXPECT_TRUE(game.Answer(Reply::Yes).effects.empty());
    EXPECT_FALSE(game.Record().HasSolution());
}

// Each ReplayNextMove plays one move and returns what is left of the queue. After three of the six
// moves in UUURUU, UUU is history and RUU remains; the stop moves that rest to the undone moves in
// reverse, as UUR, so that redo can take R from the end.
TEST_F(Bare, AReplayIsAQueueOfMovesAndAStopPutsTheRestOffForRedo) {
    Load(test::WorkedExample());
    Outcome outcome = game.ShowSolution1Click();
    EXPECT_EQ(outcome.replay.Letters(), "UUURUU");
    EXPECT_EQ(game.Play().Board(), game.Play().StoredBoard()) << "the start, before any move";
    for (int move = 0; move < 3; ++move) outcome = game.ReplayNextMove();
    EXPECT_EQ(outcome.replay.Letters(), "RUU");
    // The hero's own step comes before any step of the monster's reply.
    EXPECT_EQ(StepsOf(outcome).front().piece, Piece::Hero);
    outcome = game.StopReplay();
    EXPECT_EQ(outcome.replay.CountMoves(), 0);
    EXPECT_EQ(game.Play().History().Letters(), "UUU");
    EXPECT_EQ(game.Play().UndoneMoves().Letters(), "UUR") << "the next to redo last";
    EXPECT_EQ(game.ReplayNextMove().effects.size(), 0u) << "nothing is left to play";
}

// A browser keeps its files itself: the bytes come in and go out through the session's store.
class KeptFiles : public LabyrinthFiles {
public:
    // An unknown name gives a result with both parts empty, so a missing file differs from an
    // empty one, whose text is present.
    FileRead Read(const std::string& name) override {
        const auto kept = files.find(name);
        if (kept == files.end()) return {std::nullopt, std::nullopt};
        return {kept->second, std::nullopt};
    }
    // Replaces whatever was kept under the name and always reports success.
    FileWrite Write(const std::string& name, const std::string& text) override {
        files[name] = text;
        return {true, std::nullopt};
    }
    // Public so that a test can put a file in beforehand and look at what was written.
    std::map<std::string, std::string> files;
};

// Play, a question, a replay stopped, an edit and a save, by a front end that knows only the outcomes.
TEST(WholeGame, IsPlayedThroughTheOutcomesAlone) {
    KeptFiles files;
    files.files["level.lbr"] = test::WorkedExample();
    // The front and the files are handed to the game and declared before it, so they are destroyed
    // after it.
    test::RecordingFront front;
    test::DrivenGame game(front, files);
    game.Start();
    ASSERT_TRUE(game.LoadLabyrinth("level.lbr").Has<LabyrinthBegun>());

    // One answer is enough: the replay stops after its first move, leaving one move in the history
    // and the others to redo.
    front.stopAnswers = {true};
    game.PlayEscapeFromHere();  // stopped after its first move
    EXPECT_EQ(game.Play().History().CountMoves(), 1);
    // Redo takes up the solution where the stop left it, so the count goes from 1 to 2.
    game.RedoMove();
    EXPECT_EQ(game.Play().History().CountMoves(), 2);

    // Saved to its own file, with the shortest escape the verdict shows.
    game.Edit1Click();
    // Column 1 ends at x = 40, and y = 31 is about the middle of row 1.
    game.EditAtPoint(40, 31);  // the wall right of (1, 1) taken away
    EXPECT_TRUE(game.Save1Click().Has<LabyrinthWritten>());
    const auto edited = ParseLabyrinth(files.files["level.lbr"]);
    ASSERT_TRUE(std::holds_alternative<LabyrinthFile>(edited));
    EXPECT_EQ(At(std::get<LabyrinthFile>(edited).board, SlotRight({1, 1})), SlotOpen);
    ASSERT_TRUE(std::get<LabyrinthFile>(edited).solution);
    // Taken from the saved file, so the play below is measured against what the save recorded.
    const int shortest = std::get<LabyrinthFile>(edited).solution->moves.CountMoves();

    // An escape no shorter than the one recorded offers nothing.
    game.OKButtonClick();
    // Empties the recorded calls, so that the loop at the end sees only those made while playing.
    front.Take();
    for (const MoveCode code : std::get<LabyrinthFile>(edited).solution->moves) game.HeroStep(code);
    EXPECT_EQ(game.Play().Mode(), ModeExit);
    // Equality also shows that OK began a new game: the two moves played before the edit are not
    // counted.
    EXPECT_EQ(game.Play().History().CountMoves(), shortest);
    // With a start position of 0, rfind matches only at the very beginning, so this checks that no
    // call starts with "Ask".
    for (const std::string& call : front.calls) EXPECT_EQ(call.rfind("Ask", 0), std::string::npos) << call;
}

}  // namespace
}  // namespace vg
