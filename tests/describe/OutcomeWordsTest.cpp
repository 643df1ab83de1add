// The words for what a command did, from the outcome it returned and the player's request: a table of commands over
// the rules' cases, each with the one text a listener hears.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "GameFixture.h"
#include "describe/OutcomeWords.h"
#include "texts/EnglishText.h"

namespace vg::test {
namespace {

struct OutcomeCase {
    const char* name;
    std::string labyrinth;
    std::string before;  // the moves made first, as letters
    std::function<Request(const PlayState&)> ask;
    std::function<Outcome(DrivenGame&)> run;
    std::string said;  // empty: nothing is said
    friend void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }
};

// A key: the request it makes of the game as it stands, and the command.
OutcomeCase KeyCase(const char* name, std::string labyrinth, std::string before, Key key, std::string said) {
    return {name,
            std::move(labyrinth),
            std::move(before),
            [key](const PlayState& play) { return RequestOfKey(key, play); },
            [key](DrivenGame& game) { return game.FormKeyDown(key); },
            std::move(said)};
}

// A command of the window's menus: nothing asked beyond the command itself.
OutcomeCase MenuCase(const char* name, std::string labyrinth, std::function<Outcome(DrivenGame&)> run,
                     std::string said) {
    return {name,           std::move(labyrinth), "", [](const PlayState&) { return Request{}; },
            std::move(run), std::move(said)};
}

// The monster one cell right of the hero, and the exit far away.
std::string MonsterBeside() { return Drawing(3, 3).Hero({1, 1}).Monster({1, 2}).Exit({4, 2}).Text(); }

// The monster two cells above the hero, with nothing between them: a pass is caught.
std::string CatchAhead() { return Drawing(5, 5).Monster({1, 3}).Hero({3, 3}).Exit({0, 1}).Text(); }

class OutcomeWordsCases : public GameTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeWordsCases, SayTheOneTextThePlayerHears) {
    const OutcomeCase& c = GetParam();
    Load(c.labyrinth);
    Steps(c.before);
    const Request request = c.ask(game.Play());
    const Outcome outcome = c.run(game);
    const std::optional<Message> words = OutcomeWords(request, outcome, game.Play());
    EXPECT_EQ(words ? EnglishText(*words) : "", c.said);
}

const std::string Worked = WorkedExample();
const std::string Start = "Hero at row 5, column 1. Monster at row 5, column 5.";

INSTANTIATE_TEST_SUITE_P(
    Commands, OutcomeWordsCases,
    testing::Values(KeyCase("BlockedByAWall", Worked, "", Key::Left, "Blocked by a wall."),
                    KeyCase("BlockedByTheMonster", MonsterBeside(), "", Key::Right, "Blocked by the monster."),
                    OutcomeCase{"ABlockedPressHasNoDirection", Worked, "",
                                [](const PlayState& play) { return RequestOfPress(MouseButton::Left, play); },
                                [](DrivenGame& game) {
                                    const Pixel left = PixelIn({5, 0}, 5, 5);
                                    return game.FormMouseDown(MouseButton::Left, left.x, left.y);
                                },
                                "Blocked."},
                    KeyCase("MovedUpTheMonsterTwoStepsLeft", Worked, "", Key::Up,
                            "Moved up. Hero at row 4, column 1. Monster at row 5, column 3."),
                    KeyCase("MovedRight", Worked, "", Key::Right,
                            "Moved right. Hero at row 5, column 2. Monster at row 5, column 3."),
                    KeyCase("APass", Worked, "", Key::Space,
                            "Stayed where you are. Hero at row 5, column 1. Monster at row 5, column 3."),
                    KeyCase("Caught", CatchAhead(), "", Key::Space,
                            "Caught by the monster. Monster at row 3, column 3."),
                    KeyCase("Escaped", Worked, "UUURU", Key::Up, "Escaped in 6 moves."),
                    KeyCase("UndoMove", Worked, "U", Key::Backspace, "Move taken back. " + Start),
                    KeyCase("UndoACatch", CatchAhead(), "P", Key::Backspace,
                            "Move taken back. Hero at row 3, column 3. Monster at row 1, column 3."),
                    KeyCase("NothingToTakeBack", Worked, "", Key::Backspace, ""),
                    KeyCase("Restart", Worked, "UR", Key::Enter, "Started again. " + Start),
                    KeyCase("NoStepAfterTheEscape", Worked, "UUURUU", Key::Up, ""),
                    MenuCase(
                        "TheSolutionShownToTheExit", Worked, [](DrivenGame& game) { return game.ShowSolution1Click(); },
                        "Escaped in 6 moves."),
                    MenuCase(
                        "AHint", Worked, [](DrivenGame& game) { return game.ShowHint(); }, "Hint: up."),
                    MenuCase(
                        "EditMode", Worked, [](DrivenGame& game) { return game.Edit1Click(); },
                        "Labyrinth of 5 rows and 5 columns. Edit mode. " + Start + " Exit up from column 2."),
                    MenuCase(
                        "ANewLabyrinth", Worked, [](DrivenGame& game) { return game.StartNewLabyrinth(3, 4); },
                        "New labyrinth. Labyrinth of 3 rows and 4 columns. Edit mode. No hero. No monster. No exit."),
                    MenuCase(
                        "ARedrawSaysNothingNew", Worked, [](DrivenGame& game) { return game.RedrawBoard(); },
                        "Labyrinth of 5 rows and 5 columns. Play mode. " + Start + " Exit up from column 2.")),
    CaseName);

// A labyrinth read is told by its file's name, without the folder and the extension, then the whole board.
TEST_F(GameTest, ALabyrinthBegunIsToldWithItsNameAndTheWholeBoard) {
    const std::string path = dir.Write("01-first: steps.lbr", WorkedExample());
    const Outcome outcome = game.LoadLabyrinth(path);
    const std::optional<Message> words = OutcomeWords(Request{}, outcome, game.Play());
    ASSERT_TRUE(words);
    EXPECT_EQ(EnglishText(*words), "Opened 01-first: steps. Labyrinth of 5 rows and 5 columns. Play mode. " + Start +
                                       " Exit up from column 2.");
}

// A key asks of the game what Game::FormKeyDown does with it in the mode the game is in.
TEST_F(GameTest, AKeyAsksWhatTheGameDoesWithItInItsMode) {
    Load(WorkedExample());
    EXPECT_EQ(RequestOfKey(Key::Down, game.Play()), (Request{Asked::Step, MoveDown}));
    EXPECT_EQ(RequestOfKey(Key::Space, game.Play()), (Request{Asked::Step, MovePass}));
    EXPECT_EQ(RequestOfKey(Key::Backspace, game.Play()), (Request{Asked::Nothing, std::nullopt}));
    EXPECT_EQ(RequestOfKey(Key::Enter, game.Play()), (Request{Asked::Restart, std::nullopt}));
    EXPECT_EQ(RequestOfPress(MouseButton::Middle, game.Play()), Request{});
    Steps("U");
    EXPECT_EQ(RequestOfPress(MouseButton::Right, game.Play()), (Request{Asked::UndoMove, std::nullopt}));
    game.Edit1Click();
    EXPECT_EQ(RequestOfKey(Key::Up, game.Play()), Request{});
    EXPECT_EQ(RequestOfKey(Key::Backspace, game.Play()), Request{});
    EXPECT_EQ(RequestOfPress(MouseButton::Left, game.Play()), Request{});
}

}  // namespace
}  // namespace vg::test
