// The level maker's tools in the window: the Editor menu and its keys, drawing by dragging, Test and Back to
// Editing, File > Save while editing, the whole-board edits against files drawn by hand, the size dialog that keeps
// the labyrinth, the verdict shown whole, and the questions that fit.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThreadPool>
#include <functional>

#include "GameFixture.h"
#include "MainFormFixture.h"
#include "ScratchDir.h"
#include "WorkedExample.h"
#include "board/BoardNotice.h"
#include "files/LabyrinthText.h"
#include "texts/EnglishText.h"

namespace vg::ui::test {
namespace {

using Shown = std::vector<std::string>;

std::string EditsFile(const std::string& name) { return std::string(VG_TEST_DATA) + "/edits/" + name + ".lbr"; }

// Drives the real window with scripted dialogs: script takes answers and file names in advance,
// and script.shown records what was brought up, in order. Many checks compare boards as the text
// that FormatLabyrinth gives, so they can be held against files byte for byte.
class EditingTools : public MainFormTest {
protected:
    // Shortcuts work in the active window, so a test starts once the form is active. EXPECT is
    // used because the ASSERT macros return from the function, which gtest does not support in a
    // constructor.
    EditingTools() {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // A copy in the scratch folder, which a save from Edit mode writes without the dialog.
    void openFile(const std::string& path) {
        script.openNames.push_back(
            dir.Write(QFileInfo(QString::fromStdString(path)).fileName().toStdString(), vg::test::ReadBytes(path)));
        form.Open1Click();
        // Drops the record of the opening itself, so later checks list what the test's own steps
        // brought up.
        script.shown.clear();
    }
    // Keys reach the menus' shortcuts in the active window, which a closed dialog may have left another.
    void press(const QKeySequence& keys) {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keySequence(&form, keys);
    }
    // A drag on the canvas from the first pixel through the others, with real mouse events.
    void drag(QPoint from, std::initializer_list<QPoint> through) {
        // The list must not be empty, since the release lands on its last point. The moves are
        // jumps, not a pixel by pixel path, so the canvas has to fill in what lies between.
        QTest::mousePress(&form.Canvas(), Qt::LeftButton, {}, from);
        for (const QPoint pixel : through) QTest::mouseMove(&form.Canvas(), pixel);
        QTest::mouseRelease(&form.Canvas(), Qt::LeftButton, {}, *(through.end() - 1));
    }
    QStringList items(const QMenu& menu) {
        QStringList texts;
        // Hidden items are left out and the & marks are removed, so the lists compare as the
        // player reads them; separators become --- so that the grouping counts too.
        for (const QAction* action : menu.actions()) {
            if (action->isVisible())
                texts << (action->isSeparator() ? QStringLiteral("---") : action->text().remove(QLatin1Char('&')));
        }
        return texts;
    }
    // Looks in the Levels menu by the current caption, so an item is found as "Undo Edit" while
    // editing and as "Undo Move" in Play mode. A caption that is not there fails the test and
    // gives null.
    QAction* editItem(const QString& text) {
        for (QAction* action : form.Levels1().actions()) {
            if (action->text().remove('&') == text) return action;
        }
        ADD_FAILURE() << "no Levels item " << text.toStdString();
        return nullptr;
    }
    static QAction* menuItem(QMenuBar& bar, const QString& menu, const QString& text) {
        for (QAction* title : bar.actions()) {
            if (title->text().remove('&') != menu || !title->menu()) continue;
            for (QAction* action : title->menu()->actions()) {
                if (action->text().remove('&') == text) return action;
            }
        }
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    QAction* editorItem(const QString& text) {
        for (QAction* action : form.Editor1().Menu().actions()) {
            if (action->text().remove('&') == text) return action;
        }
        ADD_FAILURE() << "no Editor item " << text.toStdString();
        return nullptr;
    }
    // The labyrinth File > Save writes, without the solution it records: to the labyrinth's own file, or through
    // the dialog to a new one.
    std::string savedText() {
        // A name is queued just when the dialog will ask for one; otherwise it would stay in the
        // queue for a later save.
        if (!game().Record().HasOwnFile()) script.saveNames.push_back(dir.File("saved.lbr"));
        form.Save1Click();
        const auto read = ParseLabyrinth(vg::test::ReadBytes(game().Record().FileName()));
        // The file is read back and formatted again without its solution, so it can be compared
        // with a drawing that has none. If it does not parse, the empty string returned makes the
        // comparison fail.
        const auto* file = std::get_if<LabyrinthFile>(&read);
        return file ? FormatLabyrinth(file->board, file->dims, nullptr) : std::string();
    }
    std::string boardText() { return FormatLabyrinth(game().Play().Board(), game().Play().Dims(), nullptr); }
    QString notice() {
        // The notice is looked up in the canvas whether it is shown or not, so Showing() decides;
        // an empty string means that nothing is on show.
        const BoardNotice* note = form.Canvas().findChild<BoardNotice*>();
        return note->Showing() ? note->text() : QString();
    }
    vg::test::ScratchDir dir;
};

TEST_F(EditingTools, TheEditorMenuStandsAfterLevelsWithItsKeysAndWorksInEditModeOnly) {
    QStringList bar;
    for (const QAction* menu : form.MainMenu1().actions()) bar << menu->text().remove('&');
    EXPECT_EQ(bar.indexOf("Editor"), bar.indexOf("Levels") + 1);
    EXPECT_EQ(bar.indexOf("View"), bar.indexOf("Editor") + 1);
    const std::pair<const char*, QKeySequence> keys[] = {
        {"Test", QKeySequence(Qt::Key_F5)},
        {"Clear Inner Walls", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {"Mirror Left-Right", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
        {"Mirror Top-Bottom", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
        {"Rotate a Quarter Turn", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
        {"Resize...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
        {"Show the Escape", QKeySequence(Qt::Key_F6)},
        {"Test From Here", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
    };
    for (const auto& [text, key] : keys) {
        QAction* item = editorItem(text);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->shortcut(), key) << text;
        EXPECT_FALSE(item->isEnabled()) << text << " in Play mode";
    }
    openFile(EditsFile("start"));
    form.Edit1Click();
    for (const auto& [text, key] : keys) EXPECT_TRUE(editorItem(text)->isEnabled()) << text << " in Edit mode";

    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    EXPECT_EQ(boardText(), vg::test::ReadBytes(EditsFile("mirrored-left-right")));
}

TEST_F(EditingTools, HowToPlayNamesEveryEditorKey) {
    const QString text = form.JourneyState().HowToPlayBox().findChild<QLabel*>()->text();
    for (const QKeySequence& key :
         {TestKey, ClearInnerWallsKey, MirrorLeftRightKey, MirrorTopBottomKey, RotateQuarterTurnKey, ResizeKey,
          EditorHeroKey, EditorMonsterKey, EditorExitKey, ShowEscapeKey, TestFromHereKey}) {
        EXPECT_TRUE(text.contains(key.toString(QKeySequence::NativeText))) << key.toString().toStdString();
    }
}

TEST_F(EditingTools, InEditModeTheLevelsMenuSaysUndoEditAndCtrlZTakesBackOneEdit) {
    const QStringList play = items(form.Levels1());
    EXPECT_TRUE(play.contains("Undo Move") && play.contains("Redo Move"));
    form.Edit1Click();
    // Two captions change in Edit mode; the rest of the menu, separators included, has to stay as
    // it was.
    QStringList editing = play;
    editing.replace(editing.indexOf("Undo Move"), "Undo Edit");
    editing.replace(editing.indexOf("Redo Move"), "Redo Edit");
    EXPECT_EQ(items(form.Levels1()), editing);

    // Lattice positions lie 10 pixels apart: (40, 31) falls on row 3, column 4, and (40, 51) on
    // row 5, column 4.
    form.FormMouseDown(MouseButton::Left, 40, 31);
    form.FormMouseDown(MouseButton::Left, 40, 51);
    const Lattice twice = game().Play().Board();
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(At(game().Play().Board(), LatticePos{5, 4}), SlotOpen);
    EXPECT_EQ(At(game().Play().Board(), LatticePos{3, 4}), SlotWall);
    EXPECT_TRUE(editItem("Undo Edit")->isEnabled());
    EXPECT_TRUE(editItem("Redo Edit")->isEnabled());
    press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(game().Play().Board(), twice);
    EXPECT_FALSE(editItem("Redo Edit")->isEnabled()) << "nothing to bring back";
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_FALSE(editItem("Undo Edit")->isEnabled()) << "nothing to bring back";
    // A third undo after two edits finds nothing to take back, and the board must stay the stored
    // one.
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(game().Play().Board(), game().Play().StoredBoard());

    // Options > Edit has nothing to do while editing.
    EXPECT_FALSE(menuItem(form.MainMenu1(), "Options", "Edit")->isEnabled());
    openFile(vg::test::WorkedExamplePath());  // nothing edited: nothing asked
    EXPECT_EQ(items(form.Levels1()), play);
    EXPECT_TRUE(menuItem(form.MainMenu1(), "Options", "Edit")->isEnabled());
}

// New 5 by 5 labyrinth: the line between columns 1 and 2 runs through pixels 40 and 41.
TEST_F(EditingTools, ADragAcrossFourSlotsDrawsFourWallsUndoneInOneStepAndASecondDragErasesThem) {
    throughDoor([&] { return game().StartNewLabyrinth(5, 5); });
    const Lattice empty = game().Play().Board();
    // The points fall on rows 3, 5, 7 and 9 of lattice column 4, at y 31, 50, 70 and 91; the small
    // sideways step to 41 stays on the same line.
    drag({40, 31}, {{40, 50}, {41, 70}, {40, 91}});
    for (const LatticePos slot : {LatticePos{3, 4}, LatticePos{5, 4}, LatticePos{7, 4}, LatticePos{9, 4}}) {
        EXPECT_EQ(At(game().Play().Board(), slot), SlotWall) << slot.row;
        EXPECT_EQ(pixel(40, 10 * slot.row), Black) << slot.row;  // drawn as it went
    }
    const Lattice drawn = game().Play().Board();
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(game().Play().Board(), empty);
    press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(game().Play().Board(), drawn);
    // The stroke starts on a wall, so it erases. A single move goes from row 3 to row 9, and rows
    // 5 and 7 between them have to be cleared without a mouse event of their own.
    drag({40, 31}, {{40, 91}});
    EXPECT_EQ(game().Play().Board(), empty);
}

TEST_F(EditingTools, ADragAlongTheRimChangesNothing) {
    throughDoor([&] { return game().StartNewLabyrinth(5, 5); });
    const Lattice empty = game().Play().Board();
    drag({71, 21}, {{130, 21}, {130, 130}, {11, 130}, {11, 21}});  // from the top wall's strip, round the ring
    EXPECT_EQ(game().Play().Board(), empty);

    drag({40, 31}, {{40, 21}, {130, 21}, {130, 130}, {11, 130}});  // a wall drawn, then the stroke round the ring
    // The expected board is the empty one plus the wall at row 3, column 4, where the stroke
    // began; the part along the rim adds nothing and does not take the wall back.
    Lattice walled = empty;
    At(walled, LatticePos{3, 4}) = SlotWall;
    EXPECT_EQ(game().Play().Board(), walled);
}

TEST_F(EditingTools, TestThenBackKeepsTheUndoAndHelpWorksWhileTesting) {
    openFile(vg::test::WorkedExamplePath());
    form.Edit1Click();
    form.FormMouseDown(MouseButton::Left, 40, 31);  // the wall right of (1, 1) goes
    const Lattice edited = game().Play().Board();

    press(TestKey);
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    // The same action object changes its caption, so the way back is found under the new text and
    // is still Test().
    EXPECT_EQ(editorItem("Back to Editing"), &form.Editor1().Test());
    EXPECT_EQ(notice(), "Testing: F5 goes back to editing.");
    form.Hint1Click();
    EXPECT_EQ(script.shown, Shown{});  // a mark, not a refusal
    form.FormKeyDown(Key::Up);
    EXPECT_EQ(game().Play().History().CountMoves(), 1);

    press(TestKey);
    EXPECT_EQ(game().Play().Mode(), ModeEdit);
    EXPECT_EQ(game().Play().Board(), edited);
    EXPECT_EQ(form.Editor1().Test().text().remove('&'), "Test");
    // The click made before the test is still in the undo list, and its wall comes back.
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(At(game().Play().Board(), LatticePos{3, 4}), SlotWall);
}

TEST_F(EditingTools, FileSaveInEditModeWritesTheOpenedFileWithoutADialogAndTheEditingGoesOn) {
    openFile(vg::test::WorkedExamplePath());
    const std::string opened = game().Record().FileName();
    form.Edit1Click();
    EXPECT_TRUE(form.Save1().isEnabled());
    form.FormMouseDown(MouseButton::Left, 40, 31);
    press(QKeySequence::Save);
    EXPECT_EQ(script.shown, Shown{});
    const MoveList escape = vg::test::MovesOf("UUURUU");  // the recorded solution still escapes
    EXPECT_EQ(vg::test::ReadBytes(opened), FormatLabyrinth(game().Play().Board(), game().Play().Dims(), &escape));
    EXPECT_EQ(game().Play().Mode(), ModeEdit);
    EXPECT_FALSE(game().HasUnsavedEdits());
    EXPECT_EQ(form.JourneyState().Recent().Files().value(0),
              QFileInfo(QString::fromStdString(opened)).absoluteFilePath());
    // Saving does not empty the undo list: the wall removed before the save comes back.
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(At(game().Play().Board(), LatticePos{3, 4}), SlotWall);
}

// One whole-board edit: a label for the test case, the caption of the Editor item to trigger, and
// the file in the edits folder, without its suffix, that the result must equal.
struct WholeBoardCase {
    const char* name;
    const char* item;
    const char* expected;
};

constexpr WholeBoardCase WholeBoardCases[] = {
    {"ClearInnerWalls", "Clear Inner Walls", "cleared"},
    {"MirrorLeftRight", "Mirror Left-Right", "mirrored-left-right"},
    {"MirrorTopBottom", "Mirror Top-Bottom", "mirrored-top-bottom"},
    {"RotateQuarterTurn", "Rotate a Quarter Turn", "turned"},
};

class WholeBoardItems : public EditingTools, public ::testing::WithParamInterface<WholeBoardCase> {};

TEST_P(WholeBoardItems, GiveTheFileDrawnByHandAndOneUndoTakesItBack) {
    openFile(EditsFile("start"));
    form.Edit1Click();
    editorItem(GetParam().item)->trigger();
    // savedText() goes through File > Save, so this covers the written file as well as the edit;
    // the undo below must still work after that save.
    EXPECT_EQ(savedText(), vg::test::ReadBytes(EditsFile(GetParam().expected)));
    // The canvas must follow the board's size, which a quarter turn changes when the sides differ.
    // A board whose Dims are 7 by 7 gives 142 by 162 pixels.
    EXPECT_EQ(image().size(), QSize(20 * game().Play().Dims().colCount + 2, 20 * game().Play().Dims().rowCount + 22));
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(boardText(), vg::test::ReadBytes(EditsFile("start")));
}

INSTANTIATE_TEST_SUITE_P(Editor, WholeBoardItems, ::testing::ValuesIn(WholeBoardCases), vg::test::CaseName);

TEST_F(EditingTools, ResizeKeepsTheLabyrinthAndOneUndoTakesItBack) {
    openFile(EditsFile("start"));
    form.Edit1Click();
    editorItem("Resize...")->trigger();
    TSizeForm& size = form.SizeForm();
    ASSERT_TRUE(size.isVisible());
    EXPECT_TRUE(size.KeepLabyrinth().isVisible());
    // Opened through Resize, the box starts checked; opened through Size, it starts cleared, as
    // the next test shows.
    EXPECT_TRUE(size.KeepLabyrinth().isChecked());
    size.CSR().setValue(5);
    size.CSC().setValue(5);
    QTest::mouseClick(&size.Button1(), Qt::LeftButton);
    EXPECT_EQ(script.shown, Shown{});  // nothing was dropped, nothing asked
    EXPECT_EQ(savedText(), vg::test::ReadBytes(EditsFile("resized-5x5")));
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(boardText(), vg::test::ReadBytes(EditsFile("start")));
}

TEST_F(EditingTools, TheSizeDialogOffersToKeepTheLabyrinthInEditModeOnly) {
    TSizeForm& size = form.SizeForm();
    form.Size1Click();
    EXPECT_FALSE(size.KeepLabyrinth().isVisible());
    // Without the check box the dialog is 104 by 74. The checks in Edit mode below ask that it is
    // wide enough for the box and that the box stands clear above the buttons.
    EXPECT_EQ(size.size(), QSize(104, 74));
    size.Button2Click();

    openFile(EditsFile("start"));
    form.Edit1Click();
    form.Size1Click();  // nothing edited yet: nothing asked
    ASSERT_TRUE(size.KeepLabyrinth().isVisible());
    EXPECT_FALSE(size.KeepLabyrinth().isChecked());
    EXPECT_GE(size.width(), size.KeepLabyrinth().geometry().right());
    EXPECT_LT(size.KeepLabyrinth().geometry().bottom(), size.Button1().geometry().top());
    size.KeepLabyrinth().setChecked(true);
    size.CSR().setValue(5);
    size.CSC().setValue(5);
    size.Button1Click();
    EXPECT_EQ(boardText(), vg::test::ReadBytes(EditsFile("resized-5x5")));

    // Resize with the box cleared drops the edits: the question comes after its Ok.
    editorItem("Resize...")->trigger();
    // With the box cleared, Ok would replace the current board, and the earlier resize has not
    // been saved. The Cancel has to leave the 5 by 5 result in place.
    size.KeepLabyrinth().setChecked(false);
    size.Button1Click();  // answered Cancel
    EXPECT_EQ(script.shown, Shown{"SaveChanges"});
    EXPECT_EQ(boardText(), vg::test::ReadBytes(EditsFile("resized-5x5")));
}

// The verdict of a labyrinth being drawn, as the puzzles' rating makes it long: its escape and rating, once or more.
Message LongVerdict(int times) {
    // Messages nest: the verdict carries its escape and rating as parts, and the rating carries
    // its band. With times at 2 the verdict has four parts and a text about twice as long.
    Message verdict{MessageId::EditVerdict, {}, {}};
    for (int time = 0; time < times; ++time) {
        verdict.parts.push_back(Say(MessageId::VerdictEscapeIn, {std::int64_t{123}}));
        verdict.parts.push_back(Message{MessageId::VerdictRating, {Tenths{95}}, {Say(MessageId::BandNightmare)}});
    }
    return verdict;
}

TEST_F(EditingTools, TheVerdictIsShownWholeUnderThePaletteOfASmallBoardAndInTheRowOfALargeOne) {
    // Taken in Play mode, before the new labyrinth switches to editing, as the base for the height
    // check below. That check also needs the starting board to be as tall as the 5 by 5 one.
    const int playHeight = form.height();
    throughDoor([&] { return game().StartNewLabyrinth(5, 5); });
    // The verdict may arrive some time after the board has changed, so it is waited for.
    QTRY_COMPARE(form.FeedbackLine().Feedback(), "no hero, no monster, no exit");
    const EditFeedbackLabel& line = form.FeedbackLine();
    ASSERT_TRUE(line.isVisible());
    EXPECT_FALSE(form.EditFeedback().isVisible());
    EXPECT_EQ(line.text(), line.Feedback());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 for the row below it.
    EXPECT_EQ(line.geometry().top(), form.Canvas().geometry().bottom() + 1);  // right under the palette row
    EXPECT_EQ(form.height(), playHeight + 20 + line.height());
    for (const int times : {1, 2}) {
        const QString text = QString::fromStdString(EnglishText(LongVerdict(times)));
        form.ShowVerdict(text);
        QTRY_COMPARE(line.text(), text);
        const QRect room = line.contentsRect();
        // The rectangle the wrapped text needs can come out larger than the room it was given, so
        // height and width are both compared to see that nothing is cut off.
        EXPECT_LE(line.fontMetrics().boundingRect(room, Qt::TextWordWrap, text).height(), room.height());
        EXPECT_LE(line.fontMetrics().boundingRect(room, Qt::TextWordWrap, text).width(), room.width());
    }

    throughDoor([&] { return game().StartNewLabyrinth(30, 30); });
    const EditFeedbackLabel& row = form.EditFeedback();
    const QString once = QString::fromStdString(EnglishText(LongVerdict(1)));
    form.ShowVerdict(once);
    QTRY_COMPARE(row.Feedback(), once);
    EXPECT_TRUE(row.isVisible());
    EXPECT_FALSE(line.isVisible());
    EXPECT_EQ(row.text(), once);  // not elided
    EXPECT_EQ(row.toolTip(), once);
    EXPECT_GE(row.geometry().left(), 62);  // right of the hero's picture
    EXPECT_LT(row.geometry().right(), form.OKButton().geometry().left());
    // A 30 by 30 labyrinth has Dims of 32 by 32: 20 * 32 + 2 is 642 and 20 * 32 + 22 is 662.
    EXPECT_EQ(image().size(), QSize(642, 662));
}

TEST_F(EditingTools, TheQuestionsSaveOfALabyrinthWithoutEscapeSavesItAndSaysSo) {
    openFile(vg::test::WorkedExamplePath());
    form.Edit1Click();
    // The hero's square (5, 1) has its middle at lattice row 11, column 3, near pixel (30, 110).
    // The slot on its right is near (40, 110) and the one above near (30, 100), which the two
    // clicks hit.
    form.FormMouseDown(MouseButton::Left, 40, 111);  // right of the hero's (5, 1)
    form.FormMouseDown(MouseButton::Left, 31, 101);  // above it: the hero is shut in
    const std::string saved = dir.File("saved.lbr");
    // Both answers are queued first, because New asks, saves and goes on within one click.
    script.saveChangesAnswers.push_back(SaveChangesAnswer::Save);
    script.saveNames.push_back(saved);
    form.New1Click();
    EXPECT_EQ(script.shown, (Shown{"SaveChanges", "Save", "Message Saved; this labyrinth has no escape yet"}));
    // Saving lets New go on to the size dialog; the missing escape is reported but does not stop
    // it.
    EXPECT_TRUE(form.SizeForm().isVisible());
    EXPECT_EQ(vg::test::ReadBytes(saved), FormatLabyrinth(game().Play().StoredBoard(), game().Play().Dims(), nullptr));
    form.SizeForm().Button2Click();
}

TEST_F(EditingTools, RandomLabyrinthAsksBeforeItReplacesAGeneratedLabyrinthNotYetSaved) {
    RandomLabyrinthForm& random = form.RandomForm();
    const auto generate = [&] {
        random.Widgets().rows->setValue(5);
        random.Widgets().cols->setValue(5);
        random.Widgets().difficulty->setCurrentText("Easy");
        random.GenerateClick();
        // The dialog hides itself when the labyrinth is ready, for which 20 seconds are allowed.
        // On a timeout the macro returns from this lambda alone, so the steps after the call still
        // run.
        QTRY_VERIFY_WITH_TIMEOUT(!random.isVisible(), 20000);
        // Waits until the global pool has no work left, so that a worker does not run on into the
        // next step.
        QThreadPool::globalInstance()->waitForDone();
    };
    form.RandomLabyrinth1Click();
    generate();
    EXPECT_EQ(script.shown, Shown{});

    form.RandomLabyrinth1Click();  // answered Cancel: the dialog stays shut
    EXPECT_EQ(script.shown, Shown{"SaveChanges"});
    EXPECT_FALSE(random.isVisible());

    script.shown.clear();
    // Once saved, the generated labyrinth is no longer at stake, so the dialog opens without a
    // question and the record shows just the save.
    script.saveNames.push_back(dir.File("generated.lbr"));
    form.Save1Click();
    form.RandomLabyrinth1Click();
    EXPECT_EQ(script.shown, Shown{"Save"});
    EXPECT_TRUE(random.isVisible());
    random.CancelClick();
}

}  // namespace
}  // namespace vg::ui::test
