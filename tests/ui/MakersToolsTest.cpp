// The level maker's helpers in the window: Show the Escape drawn over the board until the next edit, Test From
// Here and back, and the pieces dragged with the mouse.
#include <gtest/gtest.h>

#include <QTest>

#include "MainFormFixture.h"
#include "WorkedExample.h"
#include "board/BoardNotice.h"
#include "commands/CommandKeys.h"
#include "texts/EnglishText.h"

namespace vg::ui::test {
namespace {

class MakersTools : public MainFormTest {
protected:
    MakersTools() {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        script.openNames.push_back(vg::test::WorkedExamplePath());
        form.Open1Click();
        form.Edit1Click();
        script.shown.clear();
    }
    void press(const QKeySequence& keys) {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keySequence(&form, keys);
    }
    // Through the middle of each cell after the first, with real mouse events on the canvas.
    void drag(Cell from, std::initializer_list<Cell> through) {
        QTest::mousePress(&form.Canvas(), Qt::LeftButton, {}, centre(from));
        for (const Cell cell : through) QTest::mouseMove(&form.Canvas(), centre(cell));
        QTest::mouseRelease(&form.Canvas(), Qt::LeftButton, {}, centre(*(through.end() - 1)));
    }
    QPoint centre(Cell cell) {
        return form.Canvas().Scale().ToLogical(QRect(CellCorner(cell), QSize(CellPitch, CellPitch))).center();
    }
    QString notice() {
        const BoardNotice* note = form.Canvas().findChild<BoardNotice*>();
        return note->Showing() ? note->text() : QString();
    }
    std::int32_t cellAt(Cell cell) { return At(game().Play().Board(), cell); }
};

TEST_F(MakersTools, ShowTheEscapeDrawsThePathOverTheBoardSaysSoAndTheNextEditClearsIt) {
    ASSERT_TRUE(form.Editor1().ShowEscape().isEnabled());
    const QImage board = image();
    press(ShowEscapeKey);
    const EscapePathMark& mark = form.EscapePath();
    ASSERT_TRUE(mark.isVisible());
    EXPECT_EQ(mark.Path(), (std::vector<Cell>{{5, 1}, {4, 1}, {3, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}));
    EXPECT_EQ(notice(), "The shortest escape is drawn on the board: 6 moves.");
    EXPECT_EQ(form.Canvas().Said(), notice()) << "a screen reader hears it";
    // Over the board, whose own image stays as it is; the line crosses the hero's first step.
    EXPECT_EQ(image(), board);
    const QImage over = form.Canvas().grab().toImage();
    const QPoint between = (centre({5, 1}) + centre({4, 1})) / 2;
    EXPECT_NE(over.pixel(between), board.pixel(between));

    form.FormMouseDown(MouseButton::Left, 40, 31);  // a wall taken away
    EXPECT_FALSE(mark.isVisible());
}

TEST_F(MakersTools, ShowTheEscapeAndTestFromHereWaitForEditMode) {
    form.OKButtonClick();
    EXPECT_FALSE(form.Editor1().ShowEscape().isEnabled());
    EXPECT_FALSE(form.Editor1().TestFromHere().isEnabled());
}

TEST_F(MakersTools, TestFromHerePlaysThePlacedPiecesAtOnceAndF5GoesBack) {
    drag({5, 1}, {{3, 3}});
    const Lattice placed = game().Play().Board();
    press(TestFromHereKey);
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(script.shown, std::vector<std::string>{});
    EXPECT_EQ(notice(), "Testing: F5 goes back to editing.");
    form.FormKeyDown(Key::Up);
    EXPECT_EQ(cellAt({2, 3}), CellHero);

    press(TestKey);
    EXPECT_EQ(game().Play().Mode(), ModeEdit);
    EXPECT_EQ(game().Play().Board(), placed);
}

TEST_F(MakersTools, APieceDraggedWithTheMouseMovesInOneStepOfUndoAndTheVerdictFollows) {
    const Lattice before = game().Play().Board();
    drag({5, 5}, {{4, 5}, {3, 5}, {2, 4}});
    EXPECT_EQ(cellAt({2, 4}), CellMonster);
    EXPECT_EQ(cellAt({5, 5}), CellEmpty);
    EXPECT_EQ(CountPieces(game().Play().Board(), game().Play().Dims(), CellMonster), 1);
    // The monster a cell beside the hero's way up, which the verdict weighs anew.
    QTRY_COMPARE(form.FeedbackLine().Feedback(), QString::fromStdString(EnglishText(game().EditVerdict())));
    const QString moved = form.FeedbackLine().Feedback();

    press(UndoMoveKey);
    EXPECT_EQ(game().Play().Board(), before);
    QTRY_VERIFY(form.FeedbackLine().Feedback() != moved);
}

}  // namespace
}  // namespace vg::ui::test
