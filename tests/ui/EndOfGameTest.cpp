// The note over the board at the end of a game: after the escape's prompts, never a box of its own, gone at
// the next input, and the status panels as they always read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "JourneyFixture.h"

namespace vg::ui::test {
namespace {

// Every test here plays through the real window and reads the note as text with `notice()`. An
// empty string means that no note is showing.
class EndOfGame : public JourneyTest {
protected:
    // The script's log is emptied before each test, so what start-up put there cannot be mistaken
    // for a box shown at the end of a game.
    EndOfGame() { script.shown.clear(); }
};

TEST_F(EndOfGame, AnEscapeTellsTheMovesTheShortestKnownAndTheBestWithTheNextLabyrinthsKey) {
    open(level("01.lbr", NearExitSolved));
    // A second file in the folder gives the note its "Next labyrinth" line; with a single file the
    // note says that this is the last one.
    level("02.lbr", NearExitEdited);
    // Taken before the first move, so the later comparison shows that the note did not make the
    // window grow.
    const QSize size = form->size();
    keys({Qt::Key_Space, Qt::Key_Left, Qt::Key_Up});
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    // Space is a pass and counts: Space, Left, Up make 3 moves against the known 2, so the line
    // about the star still to win appears.
    EXPECT_EQ(notice(),
              "Escaped in 3 moves! Shortest known escape: 2. Your best: 3.\n"
              "A star is still to win for the fewest moves: the shortest escape takes 2 moves.\n"
              "Next labyrinth: PgDown");
    EXPECT_EQ(form->StatusBar1().Text(StatusPanel::Mode), "Exit");
    EXPECT_EQ(form->size(), size) << "the note lies over the board";
    // Qt hands mouse events on such a widget to what lies beneath, so the note does not block
    // clicks on the board.
    EXPECT_TRUE(journey().Notice().testAttribute(Qt::WA_TransparentForMouseEvents));

    keys({Qt::Key_Return});
    EXPECT_EQ(notice(), "");
    // Enter has started the game again. Without the pass the escape takes 2 moves, which equals
    // the shortest, and the star line drops out.
    keys({Qt::Key_Left, Qt::Key_Up});
    EXPECT_EQ(notice(), "Escaped in 2 moves! Shortest known escape: 2. Your best: 2.\nNext labyrinth: PgDown");
    // `rfind` with position 0 can match only at the start of the string, so `npos` means that the
    // entry does not begin with "Message".
    for (const std::string& shown : script.shown) EXPECT_EQ(shown.rfind("Message", 0), std::string::npos) << shown;
}

// What a sound or a word for a star listens to: only stars not won before.
TEST_F(EndOfGame, AnEscapeThatWinsStarsSaysWhichToTheWindow) {
    open(level("01.lbr", NearExitSolved));
    std::vector<Stars> won;
    QObject::connect(&journey(), &Journey::StarsWon, [&](Stars stars) { won.push_back(stars); });
    keys({Qt::Key_Space, Qt::Key_Left, Qt::Key_Up});
    keys({Qt::Key_Return, Qt::Key_Space, Qt::Key_Left, Qt::Key_Up});
    keys({Qt::Key_Return, Qt::Key_Left, Qt::Key_Up});
    keys({Qt::Key_Return, Qt::Key_Left, Qt::Key_Up});
    // Four escapes but two signals: the first, in 3 moves, wins two stars; the second, also in 3,
    // adds none; the third, in 2, wins the remaining one; the fourth repeats it and stays silent.
    EXPECT_EQ(won, (std::vector<Stars>{{true, false, true}, {false, true, false}}));
}

TEST_F(EndOfGame, TheRecordingPromptComesFirstAndTheNoteAfterItWithTheNewSolution) {
    const QString file = level("01.lbr", NearExit());
    open(file);
    // Opening the file may log entries of its own, and the check below compares the whole list
    // with the one prompt.
    script.shown.clear();
    // Accepts the prompt, so the escape becomes the file's solution and the panels read 2 for the
    // solution and 0 for the moves.
    script.okCancelAnswers = {true};
    // The prompt's answer is asked while the note is not yet shown.
    keys({Qt::Key_Left, Qt::Key_Up});
    EXPECT_EQ(script.shown, std::vector<std::string>{"Ask Find solution!|\t   Save solution?"});
    // The moves panel reads 0 now: the note says why.
    EXPECT_EQ(notice(),
              "Escaped in 2 moves! Shortest known escape: 2. Your best: 2.\n"
              "Your moves are the recorded solution now; the count starts again.\n"
              "The last labyrinth of the folder. Levels: Ctrl+L");
    EXPECT_EQ(form->StatusBar1().Text(StatusPanel::Solution), "2");
    EXPECT_EQ(form->StatusBar1().Text(StatusPanel::Moves), "0");
}

TEST_F(EndOfGame, AnEscapeByTheMouseCountsAsByTheKeys) {
    open(level("01.lbr", NearExitSolved));
    // The press alone makes the move; no release is sent.
    QTest::mousePress(&form->Canvas(), Qt::LeftButton, {}, {30, 30});  // the cell left of the hero
    QTest::mousePress(&form->Canvas(), Qt::LeftButton, {}, {30, 10});  // the exit above it
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    EXPECT_TRUE(notice().startsWith("Escaped in 2 moves!")) << notice().toStdString();
}

TEST_F(EndOfGame, ACatchTellsTheKeysThatGoOnAndGoesAtTheNextInput) {
    open(level("catch.lbr", Catch));
    keys({Qt::Key_Space});
    ASSERT_EQ(game().Play().Mode(), ModeDeadEnd);
    EXPECT_EQ(notice(), "Caught! Backspace takes the move back, Enter starts again.");
    EXPECT_EQ(form->StatusBar1().Text(StatusPanel::Mode), "Dead-End");
    // The press does two things: it clears the note and brings the game from the dead end back to
    // play.
    QTest::mousePress(&form->Canvas(), Qt::RightButton, {}, {70, 70});
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(game().Play().Mode(), ModePlay);
}

TEST_F(EndOfGame, MenuInputAndClicksTakeTheNoteAway) {
    open(level("catch.lbr", Catch));
    keys({Qt::Key_Space});
    // Without this check the test would pass even if no note had ever been shown.
    ASSERT_NE(notice(), "");
    QMenuBar& bar = *form->menuBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(bar.actions()[0]).center());
    EXPECT_EQ(notice(), "");
    // The click leaves the menu open as a popup, which would take the input of whatever runs next.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

TEST_F(EndOfGame, AShownSolutionNeitherCountsNorTellsAnEscapeButSaysTheReplayIsOver) {
    open(level("01.lbr", NearExitSolved));
    // The replay has run to its end when this call returns, so the mode can be checked at once.
    form->ShowSolution1Click();
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    EXPECT_EQ(notice(), "The replay is over. Enter starts again.");
    journey().Levels().ShowFolder(QString::fromStdString(levels.Path().string()), QString());
    // The dash stands where a best count would be: the shown escape left no result for the level.
    EXPECT_EQ(journey().Levels().Table().item(0, LevelsWindow::ColumnBest)->text(), QStringLiteral(u"—"));
}

// Hero at (1, 2) under the top wall: Up runs into it.
TEST_F(EndOfGame, AMoveIntoAWallFlashesTheHerosCellAndSaysSo) {
    open(level("01.lbr", NearExit()));
    keys({Qt::Key_Up});
    // A bump is not a move, so it adds nothing to the history or the count.
    EXPECT_EQ(game().Play().History().CountMoves(), 0);
    EXPECT_EQ(notice(), "The hero cannot go that way.");
    // The hero's area is the first in the list.
    const QRect hero = PieceAreas(game().Play().Board(), game().Play().Dims(), form->Canvas().Scale()).front();
    EXPECT_TRUE(form->Hint().isVisible());
    EXPECT_EQ(form->Hint().geometry(), hero);
    EXPECT_FALSE(journey().Notice().geometry().intersects(hero));
    // A flash: gone by itself, the note stays.
    for (int waited = 0; waited < 100 && form->Hint().isVisible(); ++waited) QTest::qWait(50);
    // The loop above polls for at most 100 times 50 ms, about 5 seconds, and stops as soon as the
    // flash is gone, so a flash that stays fails here instead of hanging the test.
    EXPECT_FALSE(form->Hint().isVisible());
    EXPECT_EQ(notice(), "The hero cannot go that way.");
    // The flash and the hint share one widget, so the end of the flash must not hide a hint asked
    // for in the meantime.
    keys({Qt::Key_Up, Qt::Key_H});  // a hint asked at once after a bump stays
    QTest::qWait(300);
    EXPECT_TRUE(form->Hint().isVisible());
    keys({Qt::Key_Left});  // a move that goes: no word about walls
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(form->Hint().isVisible());
}

// The hero beside an exit on each rim, the monster far off; the recording's three-line note is the tallest.
TEST_F(EndOfGame, TheNoteAfterAnEscapeLeavesTheHeroInTheDoorwayInSightAtEveryZoom) {
    const struct {
        const char* rim;
        // Wall rows and cell rows alternate, and cell c of a row stands at character 2c+1, so 5
        // cells need 11 characters. In "bottom" the T at character 5 is in the third cell, right
        // above the gap in the rim.
        std::vector<std::string> lattice;
        Qt::Key escape;
    } cases[] = {
        {"top",
         {"+ +-+-+-+-+", "|T        |", "+         +", "|         |", "+         +", "|         |", "+         +",
          "|         |", "+         +", "|        M|", "+-+-+-+-+-+"},
         Qt::Key_Up},
        {"bottom",
         {"+-+-+-+-+-+", "|M        |", "+         +", "|         |", "+         +", "|         |", "+         +",
          "|         |", "+         +", "|    T    |", "+-+-+ +-+-+"},
         Qt::Key_Down},
        {"left",
         {"+-+-+-+-+-+", "|        M|", "+         +", "|         |", "+         +", " T        |", "+         +",
          "|         |", "+         +", "|         |", "+-+-+-+-+-+"},
         Qt::Key_Left},
        {"right",
         {"+-+-+-+-+-+", "|M        |", "+         +", "|         |", "+         +", "|        T ", "+         +",
          "|         |", "+         +", "|         |", "+-+-+-+-+-+"},
         Qt::Key_Right},
    };
    for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
        form->View1().Choose(zoom);
        for (const auto& c : cases) {
            // The file is written anew each round, because the round before saved a solution into
            // it and the prompt must come again.
            open(level("01.lbr", Labyrinth(c.lattice)));
            script.okCancelAnswers = {true};
            keys({c.escape});
            ASSERT_EQ(game().Play().Mode(), ModeExit) << c.rim;
            // Two line breaks mean three lines; a shorter note would make the overlap checks below
            // too easy.
            ASSERT_EQ(notice().count('\n'), 2) << c.rim << " at zoom " << zoom;
            const std::vector<QRect> pieces =
                PieceAreas(game().Play().Board(), game().Play().Dims(), form->Canvas().Scale());
            // `front()` on an empty vector is undefined, so the test stops here first.
            ASSERT_FALSE(pieces.empty());
            EXPECT_FALSE(journey().Notice().geometry().intersects(pieces.front())) << c.rim << " at zoom " << zoom;
            EXPECT_TRUE(form->Canvas().rect().contains(journey().Notice().geometry())) << c.rim << " at zoom " << zoom;
        }
    }
}

TEST_F(EndOfGame, TheFirstScreenTellsHowToStart) {
    EXPECT_EQ(notice(), "File > Open or Levels > Continue (Ctrl+K) to play.");
    // No file has been opened: the 7 by 7 board is the one the window starts with.
    EXPECT_EQ(game().Play().Dims(), (Dimensions{7, 7}));
    keys({Qt::Key_Space});
    EXPECT_EQ(notice(), "");
}

}  // namespace
}  // namespace vg::ui::test
