// The player's help in the window: the Levels menu's items and keys, the hint's mark over the board
// and the notice, both gone at the next input or redraw while the board's image stays as it was.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>

#include "MainFormFixture.h"
#include "WorkedExample.h"
#include "board/BoardNotice.h"
#include "board/HintMark.h"
#include "commands/CommandKeys.h"
#include "files/LabyrinthKey.h"

namespace vg::ui::test {
namespace {

// Sends real key and mouse events to a visible main form and compares what the screen shows with
// the board's own image. The fixture opens a worked example through scripted dialogs; tests then
// ask for hints, step, take back or play the escape. shown() grabs the canvas with its overlays
// while image() gives the board alone, so the difference between them is the mark or the notice.
// WithMark() builds the expected picture independently. A last test starts a form with no
// labyrinth at all.
const QRgb Red = qRgb(0xFF, 0x00, 0x00);

class PlayerHelp : public MainFormTest {
protected:
    PlayerHelp() {
        form.show();
        form.activateWindow();
        // Shortcuts reach an active window only, so activation is awaited before keys are sent. It
        // is an EXPECT because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        // Queued before Open1Click(), which asks the scripted dialog for a name.
        script.openNames.push_back(vg::test::WorkedExamplePath());  // hero (5, 1), first move up
        form.Open1Click();
    }
    // What the screen shows of the canvas: the image with whatever is drawn over it.
    QImage shown() { return form.Canvas().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::string history() { return game().Play().History().Letters(); }
    const BoardNotice& notice() { return *form.Canvas().findChild<BoardNotice*>(); }
    int hintsTaken() {
        // The key comes from the stored board and not the board in play, so it does not follow the
        // moves made.
        const std::string key = LabyrinthKey(game().Play().StoredBoard(), game().Play().Dims());
        return form.JourneyState().PlayerProgress().Of(key).hints;
    }
    // Pixels of the shown canvas that differ from the expected image.
    static int Differing(const QImage& shown, const QImage& expected) {
        // Walks the expected image's size, so the shown one must be at least as large; pixels
        // beyond it are not counted.
        int count = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) count += shown.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        }
        return count;
    }
};

// The image with a two-pixel red ring over the cell's picture: what the screen shows with the mark.
QImage WithMark(QImage image, Cell cell) {
    // For cell (4, 1) the picture covers x 21 to 40 and y 81 to 100. The inner rectangle is x 23
    // to 38 and y 83 to 98, which leaves a ring of 400 - 256 = 144 pixels.
    const QRect picture(20 * cell.col + 1, 20 * cell.row + 1, 20, 20);
    const QRect inner = picture.adjusted(2, 2, -2, -2);
    // Both loops include their end value, because bottom() and right() of a QRect are the last row
    // and column inside it.
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        for (int x = picture.left(); x <= picture.right(); ++x) {
            if (!inner.contains(x, y)) image.setPixel(x, y, Red);
        }
    }
    return image;
}

TEST_F(PlayerHelp, TheHintMarksTheCellAboveTheBoardAndTheNextInputOrRedrawRemovesIt) {
    // A deep copy, so that later drawing on the canvas cannot change the picture used for
    // comparison.
    const QImage board = image().copy();
    const Lattice position = game().Play().Board();
    ASSERT_EQ(Differing(shown(), board), 0);

    // Three ways to lose the mark: a mouse click, a key press and a redraw made by the game. The
    // loop asks for the hint again before each, which also shows that a removed mark can come
    // back.
    const std::function<void()> removals[] = {
        [&] { QTest::mouseClick(&form.Canvas(), Qt::MiddleButton, {}, QPoint(30, 90)); },
        [&] { QTest::keyClick(&form, Qt::Key_A); },
        [&] { throughDoor([&] { return game().RedrawBoard(); }); },
    };
    for (const auto& remove : removals) {
        QTest::keyClick(&form, Qt::Key_H);
        EXPECT_EQ(Differing(shown(), WithMark(board, {4, 1})), 0);
        // The ring is on the screen but not in the board's image, and the position has not changed
        // either: the hint is drawn over the board and plays nothing.
        EXPECT_EQ(image(), board);
        EXPECT_EQ(game().Play().Board(), position);

        remove();
        EXPECT_EQ(Differing(shown(), board), 0);
    }
    EXPECT_EQ(history(), "");
}

TEST_F(PlayerHelp, TheMarkFollowsTheEscapeAndAStepRemovesIt) {
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) QTest::keyClick(&form, key);
    QTest::keyClick(&form, Qt::Key_H);
    // Three steps up bring the hero from (5, 1) to (2, 1), so a mark on (2, 2) means a step to the
    // right.
    EXPECT_EQ(Differing(shown(), WithMark(image(), {2, 2})), 0);  // right, along the escape
    QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_EQ(history(), "UUUR");
    EXPECT_EQ(Differing(shown(), image()), 0);
}

TEST_F(PlayerHelp, NoEscapeIsANoticeOverTheBoardNotABox) {
    QTest::keyClick(&form, Qt::Key_Space);  // the monster closes in: no way out is left
    // Copied after the Space, since the monster's move has already changed the image.
    const QImage board = image().copy();
    QTest::keyClick(&form, Qt::Key_H);
    EXPECT_TRUE(notice().isVisible());
    EXPECT_EQ(notice().text(), QStringLiteral("No escape from here: take moves back"));
    // Asks for some difference and not an exact count, as the pixels of lettering depend on the
    // font.
    EXPECT_GT(Differing(shown(), board), 0);
    EXPECT_EQ(image(), board);
    // The one entry comes from the fixture's own opening of the file; a message box would have
    // added a second.
    EXPECT_EQ(script.shown, (std::vector<std::string>{"Open"}));

    QTest::keyClick(&form, Qt::Key_Backspace);
    EXPECT_FALSE(notice().isVisible());
    EXPECT_EQ(Differing(shown(), image()), 0);
}

TEST_F(PlayerHelp, TheLevelsMenuHoldsTheItemsWithTheirKeys) {
    // Levels is the third menu of the bar. A menu inserted before it would shift this index.
    const QMenu* levels = form.MainMenu1().actions()[2]->menu();
    ASSERT_NE(levels, nullptr);
    for (QAction* item : {&form.Redo1(), &form.Hint1(), &form.EscapeFromHere1()})
        EXPECT_TRUE(levels->actions().contains(item));
    EXPECT_EQ(form.Redo1().text().remove('&'), "Redo Move");
    EXPECT_EQ(form.Redo1().shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_EQ(form.Hint1().text().remove('&'), "Hint");
    EXPECT_EQ(form.Hint1().shortcut(), QKeySequence("H"));
    EXPECT_EQ(form.EscapeFromHere1().text().remove('&'), "Escape from Here");
    EXPECT_EQ(form.EscapeFromHere1().shortcut(), QKeySequence("Shift+H"));
}

TEST_F(PlayerHelp, BothRedoKeysStepForwardAndShiftHPlaysTheEscapeWithoutAPrompt) {
    // Two steps up and two taken back leave an empty history with two moves to redo, one for each
    // of the key combinations below.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Backspace, Qt::Key_Backspace})
        QTest::keyClick(&form, key);
    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(history(), "U");
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(history(), "UU");
    EXPECT_EQ(At(game().Play().Board(), Cell{3, 1}), CellHero);

    QTest::keyClick(&form, Qt::Key_H, Qt::ShiftModifier);
    // The two redone moves stay in front and the escape from (3, 1) adds URUU, so UU becomes
    // UUURUU.
    EXPECT_EQ(history(), "UUURUU");
    EXPECT_EQ(game().Play().Mode(), ModeExit);
    EXPECT_EQ(form.StatusBar1().Text(StatusPanel::Mode), QStringLiteral("Exit"));
    EXPECT_EQ(script.shown, (std::vector<std::string>{"Open"}));
}

TEST_F(PlayerHelp, EachHintShownIsCountedForTheLabyrinthANoticeIsNot) {
    // Counts from the present value, so the test does not rely on the record starting at zero.
    const int before = hintsTaken();
    form.Hint1Click();
    // Asking twice at the same position counts twice, although the marked cell is the same.
    form.Hint1Click();
    EXPECT_EQ(hintsTaken(), before + 2);
    // After this wait there is no escape left, so the next request gives a notice and the count
    // stays at two more than before.
    QTest::keyClick(&form, Qt::Key_Space);
    form.Hint1Click();
    EXPECT_TRUE(notice().isVisible());
    EXPECT_EQ(hintsTaken(), before + 2);
}

// The first screen's empty board: the keys of help point to where a labyrinth comes from.
TEST(PlayerHelpOnTheFirstScreen, HAndShiftHSayThereIsNoLabyrinthToSolve) {
    // Settings and script are declared before the form and therefore outlive it.
    const ScratchSettings settings;
    DialogScript script;
    TMainForm form(std::make_unique<ScriptedDialogs>(script));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const BoardNotice& notice = *form.Canvas().findChild<BoardNotice*>();
    // Uses the program's own key constants, so the test follows if the keys are changed.
    for (const QKeySequence& keys : {HintKey, EscapeFromHereKey}) {
        QTest::keySequence(&form, keys);
        EXPECT_TRUE(notice.Showing()) << keys.toString().toStdString();
        EXPECT_EQ(notice.text(),
                  QStringLiteral(u"No labyrinth to solve: open one with File › Open or Levels › Continue"));
    }
    EXPECT_EQ(script.shown, std::vector<std::string>{}) << "a note, never a box";
}

}  // namespace
}  // namespace vg::ui::test
