// The editor from the keyboard, through the window: the arrows move the cell cursor drawn on the board, Shift and an
// arrow toggles a wall, H, M and X place the pieces, Enter is OK, Tab reaches the palette and OK, and the cursor's
// cell is told in words.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cctype>
#include <string_view>

#include "GameFixture.h"
#include "MainFormFixture.h"
#include "WorkedExample.h"
#include "files/LabyrinthText.h"

namespace vg::ui::test {
namespace {

// The worked example's labyrinth typed from the first interior cell: U, D, L and R are the arrows, u, d, l and r
// the arrows with Shift, H, M and X the letters.
constexpr std::string_view WorkedExampleKeys = "rRrXDdDRRdDDLLLHRRRRM";

Qt::Key ArrowOf(char letter) {
    switch (std::toupper(letter)) {
    case 'U': return Qt::Key_Up;
    case 'D': return Qt::Key_Down;
    case 'L': return Qt::Key_Left;
    default: return Qt::Key_Right;
    }
}

class KeyboardEditor : public MainFormTest {
protected:
    KeyboardEditor() {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // What the window system does: the key goes to the focus widget.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form, key, modifiers);
    }
    void typeLabyrinth(std::string_view keys) {
        for (const char key : keys) {
            switch (key) {
            case 'H': type(Qt::Key_H); break;
            case 'M': type(Qt::Key_M); break;
            case 'X': type(Qt::Key_X); break;
            default: type(ArrowOf(key), std::isupper(key) ? Qt::NoModifier : Qt::ShiftModifier); break;
            }
        }
    }
    // File > New by its key, and the size dialog's Ok by Enter: an empty 5 by 5 labyrinth in Edit mode.
    void newLabyrinthByKeys() {
        type(Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(form.SizeForm().isVisible());
        QWidget* focus = form.SizeForm().focusWidget();
        QTest::keyClick(focus ? focus : &form.SizeForm(), Qt::Key_Return);
        ASSERT_EQ(game().Play().Mode(), ModeEdit);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QRect cellArea(Cell cell) {
        return form.Canvas().Scale().ToLogical(QRect(CellCorner(cell), QSize(CellPitch, CellPitch)));
    }
};

TEST_F(KeyboardEditor, BuildsTheWorkedExamplesLabyrinthWithKeysOnly) {
    newLabyrinthByKeys();
    EXPECT_FALSE(form.Cursor().isVisible()) << "until the first key of the editor's";
    type(Qt::Key_Up);  // already in the first row
    EXPECT_TRUE(form.Cursor().isVisible());
    EXPECT_EQ(form.Cursor().geometry(), cellArea({1, 1}));

    typeLabyrinth(WorkedExampleKeys);
    EXPECT_EQ(form.Cursor().geometry(), cellArea({5, 5}));
    EXPECT_EQ(form.Cursor().accessibleName().toStdString(), "Row 5, column 5: walls down and right; monster here.");
    type(Qt::Key_Return);  // OK

    ASSERT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_FALSE(form.Cursor().isVisible());
    const auto example = std::get<LabyrinthFile>(ParseLabyrinth(vg::test::WorkedExample()));
    EXPECT_EQ(FormatLabyrinth(game().Play().StoredBoard(), game().Play().Dims(), nullptr),
              FormatLabyrinth(example.board, example.dims, nullptr));
}

TEST_F(KeyboardEditor, InEditModeHIsTheHeroNotTheHintAndEachKeyIsOneStepOfUndo) {
    newLabyrinthByKeys();
    type(Qt::Key_Down);
    type(Qt::Key_H);
    EXPECT_EQ(At(game().Play().Board(), Cell{2, 1}), CellHero);
    EXPECT_FALSE(form.Hint().isVisible());
    EXPECT_EQ(form.Cursor().accessibleName().toStdString(), "Row 2, column 1: wall left; hero here.");
    type(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(At(game().Play().Board(), LatticePos{5, 4}), SlotWall);
    type(Qt::Key_Z, Qt::ControlModifier);
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game().Play().Board(), game().Play().StoredBoard());
}

TEST_F(KeyboardEditor, TabReachesThePaletteAndOkWhichShowTheFocusAndTakeTheirKeys) {
    newLabyrinthByKeys();
    const QString tools[] = {"Exit tool", "Monster tool", "Hero tool"};
    const EditTool chosen[] = {ToolExit, ToolMonster, ToolHero};
    int reached = 0;
    bool okReached = false;
    for (int press = 0; press < 12 && !okReached; ++press) {
        type(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (focus == &form.OKButton()) okReached = true;
        if (reached < 3 && focus->accessibleName() == tools[reached]) {
            type(Qt::Key_Space);  // chooses the tool
            EXPECT_EQ(game().Editing().Tool(), chosen[reached]);
            ++reached;
        }
    }
    EXPECT_EQ(reached, 3) << "every picture of the palette takes the focus";
    EXPECT_TRUE(okReached);
    EXPECT_TRUE(form.OKButton().hasFocus());
    // The arrows still move the cursor, whatever has the focus.
    type(Qt::Key_Right);
    EXPECT_EQ(form.Cursor().geometry(), cellArea({1, 2}));
}

}  // namespace
}  // namespace vg::ui::test
