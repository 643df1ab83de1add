// The level maker's window: the editor's verdict in the palette row, "Save changes?" before each command
// that drops the labyrinth, undo and redo from the Levels menu, and the random labyrinth dialog.
#include <QAccessible>
#include <QComboBox>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QThreadPool>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>

#include "GameFixture.h"
#include "MainFormFixture.h"
#include "board/BoardNotice.h"
#include "editor/EditFeedback.h"
#include "files/LabyrinthText.h"
#include "language/MessageText.h"
#include "levels/Difficulty.h"
#include "texts/EnglishText.h"

namespace vg::ui::test {
namespace {

using Shown = std::vector<std::string>;

// Drives the main form through menu clicks, board clicks and key presses, then checks what the
// form, the game and the scripted dialogs show. The fixture opens the worked example and clears
// the dialog log, so that a test finds in script.shown only what its own commands brought up.
// Names and answers for the dialogs are queued in script before the command that asks for them.
// The editor's verdict and the random search report through the event loop, so tests run it before
// they read those results.
class LevelMaker : public MainFormTest {
protected:
    LevelMaker() {
        form.show();
        script.openNames.push_back(vg::test::WorkedExamplePath());
        form.Open1Click();
        script.shown.clear();
    }
    // Compares the text without its mnemonic marks; text() gives a copy, so the menu keeps its
    // own. The text must match whole, dots included: "Random Labyrinth..." and not "Random
    // Labyrinth". A miss is recorded as a failure and gives null.
    QAction* levelsAction(const QString& text) {
        for (QAction* action : form.Levels1().actions()) {
            if (action->text().remove('&') == text) return action;
        }
        ADD_FAILURE() << "no Levels item " << text.toStdString();
        return nullptr;
    }
    // Cells are 20 pixels apart and a cell's middle is at 20 * index + 11, as the click on the
    // hero below reckons it. So x = 40 is the line between columns 1 and 2, and y = 31 is the
    // middle of row 1.
    void toggleWall() {
        throughDoor([&] { return game().EditAtPoint(40, 31); });
    }  // right of cell (1, 1), away from the escape
    vg::test::ScratchDir dir;
};

// The row between the palette and OK holds the verdict where it has room for it; a 5 by 5 board has none, and the
// verdict goes to a line of its own under the row.
TEST_F(LevelMaker, TheVerdictSitsUnderThePaletteOfASmallBoardAndBetweenThePaletteAndOkOfALargeOne) {
    // Two labels share one verdict and at most one of them is visible: neither in play, the line
    // for the small board, the label for the large one.
    const EditFeedbackLabel& label = form.EditFeedback();
    const EditFeedbackLabel& line = form.FeedbackLine();
    EXPECT_FALSE(label.isVisible());
    EXPECT_FALSE(line.isVisible());
    const QSize windowSize = form.size();
    form.Edit1Click();
    EXPECT_FALSE(label.isVisible());
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(form.size().width(), windowSize.width());
    // The verdict is set only once events are handled, so this polls with the event loop running.
    // The expected text is made here from the board itself.
    QTRY_COMPARE(line.Feedback().toStdString(),
                 EnglishText(vg::EditFeedback(game().Play().Board(), game().Play().Dims())));
    EXPECT_EQ(line.text(), line.Feedback());
    EXPECT_EQ(label.Feedback(), line.Feedback());

    game().SelectTool(ToolNone);
    const auto hero = FindLast(game().Play().Board(), game().Play().Dims(), CellHero, ScanArea::WholeGrid);
    ASSERT_TRUE(hero);
    throughDoor([&] { return game().EditAtPoint(20 * hero->col + 11, 20 * hero->row + 11); });
    QTRY_COMPARE(line.text(), "no hero");

    // A board this wide leaves room in the row, so the verdict moves from the line to the label. A
    // new board has none of the three pieces.
    throughDoor([&] { return game().StartNewLabyrinth(30, 30); });
    QTRY_COMPARE(label.text(), "no hero, no monster, no exit");  // room enough to show it whole
    EXPECT_TRUE(label.isVisible());
    EXPECT_FALSE(line.isVisible());
    EXPECT_EQ(label.toolTip(), label.Feedback());
    EXPECT_GE(label.geometry().left(), 62);  // right of the hero's picture
    EXPECT_LT(label.geometry().right(), form.OKButton().geometry().left());
    EXPECT_EQ(label.geometry().top(), form.OKButton().geometry().top());
    open("corridor.lbr");
    EXPECT_FALSE(label.isVisible());
    EXPECT_FALSE(line.isVisible());
}

// The verdict is worked out after the edits and not within each of them, so a burst that does not
// return to the event loop is judged once.
TEST_F(LevelMaker, ABurstOfEditsIsJudgedOnceTheEventsAreHandled) {
    form.Edit1Click();
    // Lets the verdict on the untouched board arrive first; otherwise the text kept in before
    // would not be a settled one.
    QCoreApplication::processEvents();
    const QString before = form.EditFeedback().Feedback();
    for (int edit = 0; edit < 3; ++edit) toggleWall();
    EXPECT_EQ(form.EditFeedback().Feedback(), before) << "no search while the edits come";
    QCoreApplication::processEvents();
    EXPECT_EQ(form.EditFeedback().Feedback(), MessageText(game().EditVerdict()));
}

TEST_F(LevelMaker, UndoAndRedoMoveTakeBackPressesInEditModeAndMovesInPlay) {
    form.Edit1Click();
    const Lattice start = game().Play().Board();
    toggleWall();
    const Lattice edited = game().Play().Board();
    levelsAction("Undo Move")->trigger();
    EXPECT_EQ(game().Play().Board(), start);
    levelsAction("Redo Move")->trigger();
    EXPECT_EQ(game().Play().Board(), edited);
    EXPECT_EQ(levelsAction("Undo Move")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(
        levelsAction("Redo Move")->shortcuts(),
        (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));

    throughDoor([&] { return game().OKButtonClick(); });
    throughDoor([&] { return game().FormKeyDown(Key::Up); });
    // Without this stop, a key press that made no move would let the count of 0 below pass for an
    // undo.
    ASSERT_EQ(game().Play().History().CountMoves(), 1);
    levelsAction("Undo Move")->trigger();
    EXPECT_EQ(game().Play().History().CountMoves(), 0);
}

TEST_F(LevelMaker, TheLevelsMenuHoldsTheLevelMakersItemsInAGroupOfTheirOwn) {
    const QList<QAction*> bar = form.MainMenu1().actions();
    ASSERT_GE(bar.size(), 2);
    EXPECT_EQ(bar.back()->text().remove('&'), "About");
    QStringList items;
    for (const QAction* action : form.Levels1().actions())
        items << (action->isSeparator() ? "---" : action->text().remove('&'));
    // indexOf gives -1 for a missing item and 0 for the first one. Going on only above 0 makes
    // sure that there is an item before it to look at.
    const qsizetype record = items.indexOf("Record Shortest Escape");
    ASSERT_GT(record, 0);
    EXPECT_EQ(items.at(record - 1), "---");
    EXPECT_EQ(items.at(record + 1), "Random Labyrinth...");
    EXPECT_TRUE(items.contains("Undo Move"));
    EXPECT_TRUE(items.contains("Redo Move"));
}

enum class Command { New, Size, Open, Exit, TitleBarClose };

struct QuestionCase {
    const char* name;
    Command command;
    SaveChangesAnswer answer;
};

class SaveChangesQuestion : public LevelMaker, public ::testing::WithParamInterface<QuestionCase> {
protected:
    // Whether the command went on past the question.
    bool run(Command command) {
        // Each command shows in its own way that it went on: New and Size by the size dialog, Open
        // by its entry in the dialog log, and the two exits by the form being gone from the
        // screen.
        switch (command) {
        case Command::New: form.New1Click(); return form.SizeForm().isVisible();
        case Command::Size: form.Size1Click(); return form.SizeForm().isVisible();
        case Command::Open:
            form.Open1Click();  // the open dialog is cancelled
            return std::find(script.shown.begin(), script.shown.end(), "Open") != script.shown.end();
        case Command::Exit: form.Exit1Click(); return !form.isVisible();
        // Closes the native window, which exists because the fixture has shown the form, so the
        // close event arrives without passing through Exit1Click.
        case Command::TitleBarClose: form.windowHandle()->close(); return !form.isVisible();
        }
        return false;
    }
};

TEST_P(SaveChangesQuestion, SaveAndDiscardGoOnCancelStops) {
    const QuestionCase& c = GetParam();
    form.Edit1Click();
    toggleWall();
    throughDoor([&] { return game().OKButtonClick(); });
    const std::string saved = dir.File("saved.lbr");
    script.saveNames.push_back(saved);
    script.saveChangesAnswers.push_back(c.answer);

    const bool wentOn = run(c.command);

    EXPECT_EQ(script.shown.front(), "SaveChanges");
    EXPECT_EQ(wentOn, c.answer != SaveChangesAnswer::Cancel);
    EXPECT_EQ(std::filesystem::exists(saved), c.answer == SaveChangesAnswer::Save);
    // Discard leaves the edits marked as unsaved, because nothing has replaced the labyrinth yet:
    // New and Size have only opened their dialog, and Open's was cancelled.
    EXPECT_EQ(game().HasUnsavedEdits(), c.answer != SaveChangesAnswer::Save);
    if (c.answer == SaveChangesAnswer::Save) {
        // The save dialog comes straight after the question and so before the command's own
        // dialog: for OpenSave the log runs SaveChanges, Save, Open.
        EXPECT_EQ(script.shown.at(1), "Save");
    }
}

// Each of the five commands with each of the three answers, 15 cases. A new command needs its
// three rows here and a case in run.
constexpr QuestionCase QuestionCases[] = {
    {"NewSave", Command::New, SaveChangesAnswer::Save},
    {"NewDiscard", Command::New, SaveChangesAnswer::Discard},
    {"NewCancel", Command::New, SaveChangesAnswer::Cancel},
    {"SizeSave", Command::Size, SaveChangesAnswer::Save},
    {"SizeDiscard", Command::Size, SaveChangesAnswer::Discard},
    {"SizeCancel", Command::Size, SaveChangesAnswer::Cancel},
    {"OpenSave", Command::Open, SaveChangesAnswer::Save},
    {"OpenDiscard", Command::Open, SaveChangesAnswer::Discard},
    {"OpenCancel", Command::Open, SaveChangesAnswer::Cancel},
    {"ExitSave", Command::Exit, SaveChangesAnswer::Save},
    {"ExitDiscard", Command::Exit, SaveChangesAnswer::Discard},
    {"ExitCancel", Command::Exit, SaveChangesAnswer::Cancel},
    {"TitleBarCloseSave", Command::TitleBarClose, SaveChangesAnswer::Save},
    {"TitleBarCloseDiscard", Command::TitleBarClose, SaveChangesAnswer::Discard},
    {"TitleBarCloseCancel", Command::TitleBarClose, SaveChangesAnswer::Cancel},
};

INSTANTIATE_TEST_SUITE_P(Commands, SaveChangesQuestion, ::testing::ValuesIn(QuestionCases), vg::test::CaseName);

// With no edits New goes straight to the size dialog and Exit straight out. The size dialog leaves
// no entry in the log, so the log must stay empty.
TEST_F(LevelMaker, WithoutEditsNoCommandAsks) {
    form.New1Click();
    form.SizeForm().Button2Click();
    form.Exit1Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(script.shown, Shown{});
}

class RandomDialog : public LevelMaker {
protected:
    RandomLabyrinthForm& dialog() { return form.RandomForm(); }
    // The difficulty is chosen by its text. A combo box that is not editable keeps its old choice
    // when no item has that text, so a misspelt name would leave the test on another difficulty
    // without a failure here.
    void choose(int rows, int cols, const QString& difficulty, int seed) {
        dialog().Widgets().rows->setValue(rows);
        dialog().Widgets().cols->setValue(cols);
        dialog().Widgets().difficulty->setCurrentText(difficulty);
        dialog().Widgets().seed->setValue(seed);
    }
    // The worker has ended and whatever it posted has been delivered.
    static void drain() {
        // The order matters: events handled while the worker still runs could miss its last post,
        // which would then arrive during later checks.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

// A screen reader hears each box by its label and with its choice, as its value and as its text: the text is where
// Orca 43 finds the choice under Qt 6.4.
TEST_F(RandomDialog, EachChoiceBoxIsReadByItsLabelWithItsChoice) {
    form.RandomLabyrinth1Click();
    for (QComboBox* box : {dialog().Widgets().difficulty, dialog().Widgets().style}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(reader, nullptr);
        ASSERT_NE(reader->textInterface(), nullptr);
        EXPECT_EQ(reader->role(), QAccessible::ComboBox);
        const auto buddy = reader->relations(QAccessible::Label);
        ASSERT_EQ(buddy.size(), 1);
        EXPECT_EQ(reader->text(QAccessible::Name), buddy.constFirst().first->text(QAccessible::Name));
        for (const int index : {1, box->count() - 1}) {
            box->setCurrentIndex(index);
            const QString choice = box->itemText(index);
            EXPECT_EQ(reader->text(QAccessible::Value), choice);
            const QAccessibleTextInterface& text = *reader->textInterface();
            EXPECT_EQ(text.text(0, text.characterCount()), choice);
        }
    }
    // The comparison of names in the loop would also hold for two empty ones; this pins the name
    // to the words on the label.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog().Widgets().difficulty)->text(QAccessible::Name),
              "Difficulty:");
    dialog().CancelClick();
}

TEST_F(RandomDialog, PresetsAskForTheirRatingBandAndTheCommandLineFollowsEverySetting) {
    form.RandomLabyrinth1Click();
    ASSERT_TRUE(dialog().isVisible());
    choose(12, 20, "Hard", 77);
    const GeneratorSettings hard = dialog().Settings();
    ASSERT_TRUE(hard.rating);
    EXPECT_EQ(*hard.rating, DifficultyBand(Difficulty::Hard));
    EXPECT_EQ(hard.maxMoves, std::nullopt) << "a preset leaves the escape's length free";
    EXPECT_FALSE(dialog().Widgets().minMoves->isEnabled());
    dialog().Widgets().walls->setValue(25);
    EXPECT_EQ(dialog().Widgets().commandLine->text().toStdString(),
              GenerateCommandLine(dialog().Settings(), "labyrinth.lbr"));
    // The fixed texts complete the comparison above, which would miss a mistake made in
    // GenerateCommandLine itself. A preset still gives --min-moves, at 1, while the box for it is
    // disabled.
    EXPECT_TRUE(dialog().Widgets().commandLine->text().contains("--rows 12 --cols 20 --min-moves 1"));
    EXPECT_TRUE(dialog().Widgets().commandLine->text().contains("--walls 25 --difficulty hard --seed 77"));

    dialog().Widgets().difficulty->setCurrentText("Custom");
    EXPECT_TRUE(dialog().Widgets().minMoves->isEnabled());
    dialog().Widgets().maxMoves->setValue(50);
    EXPECT_TRUE(dialog().Widgets().commandLine->text().contains("--max-moves 50"));
    EXPECT_FALSE(dialog().Widgets().commandLine->text().contains("--difficulty"));
    dialog().CancelClick();
    EXPECT_FALSE(dialog().isVisible());
}

// On a 5 by 5 board no escape takes 60 moves: the bar runs to its end, and the text says how near it came.
TEST_F(RandomDialog, ARequestThatCannotBeMetSaysTheClosestItCame) {
    form.RandomLabyrinth1Click();
    choose(5, 5, "Custom", 1);
    dialog().Widgets().maxMoves->setValue(80);
    dialog().Widgets().minMoves->setValue(60);
    dialog().GenerateClick();
    // GenerateClick only starts the search. The macro runs the event loop while it waits, up to a
    // minute, and so lets the reports and the end of the search arrive.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog().Generating(), 60000);
    drain();
    const QString status = dialog().Widgets().status->text();
    EXPECT_TRUE(status.startsWith("No labyrinth between 60 and 80 moves; the longest found: ")) << status.toStdString();
    // Takes what follows the first ": " as a number. toInt gives 0 for text that is not one, so a
    // value above 0 shows that a length was reported.
    EXPECT_GT(status.section(": ", 1).toInt(), 0) << status.toStdString();
    EXPECT_EQ(dialog().Widgets().progress->value(), dialog().Widgets().progress->maximum());
    EXPECT_TRUE(dialog().isVisible());
    dialog().CancelClick();
}

// No 30 by 30 labyrinth has an escape of 999 moves: a search left to itself runs every run to its end, minutes.
class LongSearch : public RandomDialog {
protected:
    static void chooseLong(RandomLabyrinthForm& random) {
        random.Widgets().rows->setValue(30);
        random.Widgets().cols->setValue(30);
        random.Widgets().difficulty->setCurrentText("Custom");
        random.Widgets().maxMoves->setValue(999);
        random.Widgets().minMoves->setValue(999);
    }
    // Ten seconds, where a search not stopped takes minutes.
    static constexpr int StoppedWithin = 10000;
};

TEST_F(LongSearch, StopsWhenTheDialogGoes) {
    {
        // Lives in this block only, so that its destructor runs before the wait. As it goes before
        // its parent does, it takes itself off the form's children and is not deleted twice.
        RandomLabyrinthForm random(&form, {});
        chooseLong(random);
        random.GenerateClick();
        // Makes sure that a search is under way when the dialog goes; with none, the wait below
        // would succeed at once and prove nothing.
        ASSERT_TRUE(random.Generating());
    }
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(StoppedWithin));
}

// Cancel has two meanings: during a search it ends the search and leaves the dialog open, and
// without one it closes the dialog. A result that arrives after Cancel has to be dropped.
TEST_F(RandomDialog, CancelAbandonsTheSearchAndTheLabyrinthStays) {
    const Dimensions before = game().Play().Dims();
    form.RandomLabyrinth1Click();
    // 6 by 7 differs from the small board in play, so a result let through by mistake would show
    // in the dimensions.
    choose(6, 7, "Easy", 3);  // found in a moment, and dropped all the same
    dialog().GenerateClick();
    EXPECT_TRUE(dialog().Generating());
    EXPECT_FALSE(dialog().Widgets().generate->isEnabled());
    dialog().CancelClick();
    EXPECT_FALSE(dialog().Generating());
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_TRUE(dialog().Widgets().generate->isEnabled());
    drain();
    EXPECT_EQ(game().Play().Dims(), before);
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().Widgets().status->text(), "Cancelled.");
}

TEST_F(RandomDialog, TheSizeOfTheBoardInPlayIsTheDefaultAndTheStyleIsOneOfTheGenerators) {
    throughDoor([&] { return game().StartNewLabyrinth(12, 17); });
    form.RandomLabyrinth1Click();
    EXPECT_EQ(dialog().Widgets().rows->value(), 12);
    EXPECT_EQ(dialog().Widgets().cols->value(), 17);
    QComboBox& style = *dialog().Widgets().style;
    // The box has one entry for each layout style. The cast below relies on their order as well:
    // an entry's index is the value of its style in the enum.
    ASSERT_EQ(style.count(), static_cast<int>(LayoutStyles.size()));
    EXPECT_EQ(dialog().Settings().style, LayoutStyle::Any);
    EXPECT_FALSE(dialog().Widgets().commandLine->text().contains("--style"));
    style.setCurrentIndex(static_cast<int>(LayoutStyle::Rooms));
    EXPECT_EQ(dialog().Settings().style, LayoutStyle::Rooms);
    EXPECT_TRUE(dialog().Widgets().commandLine->text().contains("--style rooms"));
    EXPECT_FALSE(style.itemData(style.currentIndex(), Qt::ToolTipRole).toString().isEmpty());
    dialog().CancelClick();

    throughDoor([&] { return game().StartNewLabyrinth(2, 3); });  // smaller than the dialog takes
    form.RandomLabyrinth1Click();
    EXPECT_EQ(dialog().Widgets().rows->value(), dialog().Widgets().rows->minimum());
    dialog().CancelClick();
}

// The runs report side by side, in any order: the count goes up with the runs ended, as the bar goes up. Behind the
// dialog the board shows the labyrinth nearest the bounds so far, and the game's own again once the search fails.
TEST_F(RandomDialog, TheRunCountGoesForwardsWithTheBarAndTheClosestLabyrinthShowsBehind) {
    form.RandomLabyrinth1Click();
    choose(5, 5, "Custom", 1);
    dialog().Widgets().maxMoves->setValue(80);
    dialog().Widgets().minMoves->setValue(60);
    // Read at each step of the bar, the count is the one the report before set.
    std::vector<std::pair<int, int>> seen;  // the count shown and the bar's value
    bool previewed = false;
    // Runs at each change of the bar and skips texts other than a run count. The count is the
    // second word: "Run 3" followed by more gives 3. One sight of a board other than the game's
    // own is enough to set previewed.
    const auto record = [&] {
        const QString status = dialog().Widgets().status->text();
        if (!status.startsWith("Run ")) return;
        seen.emplace_back(status.section(' ', 1, 1).toInt(), dialog().Widgets().progress->value());
        previewed = previewed || form.Presenter().Shown() != game().Play().Board();
    };
    QObject::connect(dialog().Widgets().progress, &QProgressBar::valueChanged, record);
    // Every report shown, as though each came long after the one before.
    dialog().PaceProgress(ProgressPace(
        [moment = std::chrono::steady_clock::time_point{}]() mutable { return moment += 2 * ProgressPace::Every; }));
    dialog().GenerateClick();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog().Generating(), 60000);
    drain();
    ASSERT_GT(seen.size(), 2U);
    for (std::size_t index = 1; index < seen.size(); ++index) {
        EXPECT_GE(seen[index].first, seen[index - 1].first) << index;
        EXPECT_GE(seen[index].second, seen[index - 1].second) << index;
    }
    EXPECT_EQ(seen.front().first, 1);
    // A request that cannot be met uses up all the runs, so the last count read is their full
    // number.
    EXPECT_EQ(seen.back().first, GeneratorRunCount);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(form.Presenter().Shown(), game().Play().Board());
    dialog().CancelClick();
}

// The expected labyrinth is made a second time from the settings read before the search. This
// needs the generator to give the same labyrinth for the same settings, the seed among them.
TEST_F(RandomDialog, OpenInTheEditorOpensTheResultInEditModeWithItsEscapeKept) {
    form.RandomLabyrinth1Click();
    choose(6, 7, "Easy", 3);
    dialog().Widgets().openInEditor->setChecked(true);
    const GeneratorSettings settings = dialog().Settings();
    dialog().GenerateClick();
    // The dialog closes itself once the search has succeeded, so its vanishing marks the end.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog().isVisible(), 30000);
    const auto expected = GenerateLabyrinth(settings, {});
    ASSERT_TRUE(expected);
    EXPECT_EQ(game().Play().Mode(), ModeEdit);
    EXPECT_EQ(game().Play().Board(), expected->board);
    // OK without an edit brings the generated labyrinth back with the escape it came with.
    form.OKButtonClick();
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(game().Record().Solution(), expected->solution);
}

TEST_F(RandomDialog, TheResultOpensAsANewLabyrinthWithItsShortestEscapeRecorded) {
    form.RandomLabyrinth1Click();
    choose(6, 7, "Easy", 3);
    const GeneratorSettings settings = dialog().Settings();
    dialog().GenerateClick();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog().isVisible(), 30000);

    const auto expected = GenerateLabyrinth(settings, {});
    ASSERT_TRUE(expected);
    EXPECT_EQ(game().Play().Dims(), expected->dims);
    EXPECT_EQ(game().Play().StoredBoard(), expected->board);
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(game().Record().Solution(), expected->solution);
    EXPECT_TRUE(game().Record().HasSolution());
    EXPECT_FALSE(game().Record().LabyrinthStored());
    EXPECT_EQ(game().Record().SolutionLength(), expected->solution.CountMoves());
    EXPECT_TRUE(form.ShowSolution1().isEnabled());
    EXPECT_TRUE(form.Save1().isEnabled());
    // The note over the board tells what was made, in the rating's own words.
    ASSERT_TRUE(expected->analysis.rating);
    const BoardNotice* note = form.Canvas().findChild<BoardNotice*>();
    ASSERT_TRUE(note && note->Showing());
    // The rating is kept in tenths: 14 would read "1.4 Easy", with the decimal sign of the default
    // locale.
    EXPECT_TRUE(note->text().contains(QLocale().toString(expected->analysis.rating->tenths / 10.0, 'f', 1) + " Easy"))
        << note->text().toStdString();

    const std::string saved = dir.File("random.lbr");
    script.saveNames.push_back(saved);
    form.Save1Click();
    // Save must be the only dialog in the log, so neither the search nor the opening of its result
    // asked anything.
    EXPECT_EQ(script.shown, Shown{"Save"});
    EXPECT_EQ(vg::test::ReadBytes(saved), FormatLabyrinth(expected->board, expected->dims, &expected->solution));
}

}  // namespace
}  // namespace vg::ui::test
