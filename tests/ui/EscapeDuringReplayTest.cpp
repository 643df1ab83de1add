// Escape stops Show Solution and the escape from here after the move being drawn; Ctrl+Y then walks on, one move
// at a time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include "JourneyFixture.h"
#include "MainFormFixture.h"
#include "ManualFrameClock.h"
#include "commands/CommandKeys.h"
#include "files/LabyrinthKey.h"

namespace vg::ui::test {
namespace {

class EscapeDuringReplay : public MainFormTest {
protected:
    EscapeDuringReplay() {
        form.SetFrameClock(std::make_unique<ManualFrameClock>());
        script.openNames.push_back(std::string(VG_TEST_DATA) + "/worked-example.lbr");  // solution UUURUU
        form.Open1Click();
        form.show();
    }
    // Escape as the platform delivers it, at the first frame of the replay: the first move is being drawn.
    void escapeAtTheFirstFrame() {
        form.SetFrameHook([this](const QImage&) {
            if (++frames == 1) {
                noteWhileReplaying = notice();
                QCoreApplication::postEvent(&form.Canvas(),
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            }
        });
    }
    void redo() { QTest::keySequence(&form, RedoMoveKeys.constFirst()); }
    QString notice() {
        const BoardNotice& note = form.JourneyState().Notice();
        return note.Showing() ? note.text() : QString();
    }
    int frames = 0;
    QString noteWhileReplaying;
};

TEST_F(EscapeDuringReplay, StopsShowSolutionAfterTheMoveBeingDrawnAndCtrlYWalksOn) {
    form.FormKeyDown(Key::Space);  // the player's own pass, which the stopped replay replaces
    escapeAtTheFirstFrame();
    form.ShowSolution1Click();
    EXPECT_EQ(noteWhileReplaying, "Replaying: Esc stops it.");
    EXPECT_EQ(notice(), "Replay stopped: Ctrl+Y plays the next move, Enter starts again.");
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(game().Play().History().Letters(), "U");
    EXPECT_EQ(form.StatusBar1().Text(StatusPanel::Moves), "1");
    EXPECT_EQ(form.StatusBar1().Text(StatusPanel::Mode), "Play");

    const std::string solution = "UUURUU";
    for (std::size_t made = 2; made <= solution.size(); ++made) {
        frames = 0;
        redo();
        EXPECT_GE(frames, 21) << "each step is drawn as the player's own";
        EXPECT_EQ(game().Play().History().Letters(), solution.substr(0, made));
    }
    EXPECT_EQ(game().Play().Mode(), ModeExit);
}

TEST_F(EscapeDuringReplay, StopsTheEscapeFromHereWithItsMovesCounted) {
    escapeAtTheFirstFrame();
    form.EscapeFromHere1Click();
    ASSERT_EQ(game().Play().History().CountMoves(), 1);
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_GT(game().Play().UndoneMoves().CountMoves(), 0);
    while (game().Play().UndoneMoves().CountMoves() > 0) redo();
    EXPECT_EQ(game().Play().Mode(), ModeExit);
}

// Outside a replay Escape is not the game's: with no command running it goes to the window as before.
TEST_F(EscapeDuringReplay, AnEscapeBeforeTheReplayIsNotKeptForIt) {
    QTest::keyClick(&form, Qt::Key_Escape);
    form.ShowSolution1Click();
    EXPECT_EQ(game().Play().Mode(), ModeExit);
    EXPECT_EQ(notice(), "The replay is over. Enter starts again.");
}

using EscapeDuringReplayOfALevel = JourneyTest;

// The moves of a shown solution, once the player has taken them over, are help: the escape they lead to counts
// as solved with help, as the escape from here does.
TEST_F(EscapeDuringReplayOfALevel, AnEscapeFinishedFromAStoppedSolutionCountsAsHelped) {
    form->SetFrameClock(std::make_unique<ManualFrameClock>());
    open(level("01.lbr", NearExitSolved));  // solution LU
    bool posted = false;
    form->SetFrameHook([&](const QImage&) {
        if (std::exchange(posted, true)) return;
        QCoreApplication::postEvent(&form->Canvas(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    form->ShowSolution1Click();
    ASSERT_EQ(game().Play().History().Letters(), "L");
    QTest::keySequence(form.get(), RedoMoveKeys.constFirst());
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    const LabyrinthProgress progress =
        journey().PlayerProgress().Of(LabyrinthKey(game().Play().StoredBoard(), game().Play().Dims()));
    EXPECT_FALSE(progress.solved);
    EXPECT_TRUE(progress.solvedWithHelp);
}

}  // namespace
}  // namespace vg::ui::test
