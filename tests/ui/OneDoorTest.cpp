// Every command reaches the game through one door: whatever replaces the labyrinth asks about unsaved edits
// first, a command that arrives during a move waits for it, and a new labyrinth starts the journey afresh.
#include <QKeyEvent>
#include <QThreadPool>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "JourneyFixture.h"
#include "ManualFrameClock.h"
#include "files/LabyrinthKey.h"

namespace vg::ui::test {
namespace {

// Runs nine ways of replacing the labyrinth against a form that holds unsaved edits, then looks at
// commands queued during a move and at a freshly generated labyrinth. The fixture writes three
// files and opens the middle one for editing, so that Next and Previous both have somewhere to go.
// editSecond() must come before run(), which issues one command and reports whether it got past
// the question, judged by the file now open, a visible dialog or an entry in script.shown. The
// parameterised test compares that result with the scripted answer; the remaining tests call the
// form directly.
enum class Opening { Next, Previous, Continue, OpenRecent, LevelsWindow, RandomLabyrinth, New, Size, Open };

// The name joins command and answer, as in NextCancel, because test names within a suite have to
// be unique.
struct OpeningCase {
    std::string name;
    Opening command;
    SaveChangesAnswer answer;
};

class OneDoor : public JourneyTest {
protected:
    OneDoor() {
        first = level("a.lbr", NearExit());
        second = level("b.lbr", NearExitEdited);
        third = level("c.lbr", Catch);
        form->SetFrameClock(std::make_unique<ManualFrameClock>());
    }

    // The second labyrinth of the folder, with a wall drawn and OK pressed: edits not written anywhere.
    void editSecond() {
        open(second);
        form->Edit1Click();
        throughDoor([&] { return game().EditAtPoint(100, 71); });  // right of cell (3, 4)
        throughDoor([&] { return game().OKButtonClick(); });
        ASSERT_TRUE(game().HasUnsavedEdits());
        // Taken after OK, so this copy contains the new wall; the Cancel cases compare the board
        // with it later.
        edited = game().Play().StoredBoard();
        // Forgets the dialogs of the setup, so that the first entry afterwards belongs to the
        // command under test.
        script.shown.clear();
    }

    // Runs the command; true when it went on past the question to what it does.
    bool run(Opening command) {
        // Success is read from what the command leaves behind: a different current file for those
        // that open one, a visible dialog for those that ask for settings first.
        switch (command) {
        case Opening::Next: form->NextLabyrinth1Click(); return current() == third;
        case Opening::Previous: form->PreviousLabyrinth1Click(); return current() == first;
        case Opening::Continue: return continueToPack();
        case Opening::OpenRecent: form->OpenRecent1Click(first); return current() == first;
        // Emits the window's signal directly, in place of a choice made in its list.
        case Opening::LevelsWindow: emit journey().Levels().OpenRequested(third); return current() == third;
        case Opening::RandomLabyrinth: form->RandomLabyrinth1Click(); return closeIfShown(form->RandomForm());
        case Opening::New: form->New1Click(); return closeIfShown(form->SizeForm());
        case Opening::Size: form->Size1Click(); return closeIfShown(form->SizeForm());
        case Opening::Open:
            form->Open1Click();  // the open dialog is cancelled
            // A cancelled open dialog leaves the current file unchanged, so the record of dialogs
            // is the evidence that the command got that far.
            return std::find(script.shown.begin(), script.shown.end(), "Open") != script.shown.end();
        }
        return false;
    }

    static bool closeIfShown(QWidget& dialog) {
        // Visibility has to be read before close(), which hides the dialog and would make the
        // answer false every time.
        const bool shown = dialog.isVisible();
        dialog.close();
        return shown;
    }

    // Continue opens the first labyrinth of ./Labirints that is not solved.
    bool continueToPack() {
        const vg::test::ScratchDir work;
        const QString pack = QString::fromStdString(work.Path().string()) + "/Labirints";
        QDir().mkpath(pack);
        QFile::copy(first, pack + "/a.lbr");
        // Declared after the scratch folder and so destroyed before it. The copy above does not
        // depend on this change of directory.
        const WorkingDirectory inWork(QString::fromStdString(work.Path().string()));
        form->Continue1Click();
        // The full path is compared because the fixture's own folder also has an a.lbr; the file
        // name alone would not tell the two apart.
        return current() == pack + "/a.lbr";
    }

    QString first;
    QString second;
    QString third;
    Lattice edited{};
};

class OpeningCommands : public OneDoor, public ::testing::WithParamInterface<OpeningCase> {};

// Discard must let the command through. Cancel must stop it and leave the file, the edited board
// and the unsaved state as they were.
TEST_P(OpeningCommands, AskAboutUnsavedEditsAndCancelKeepsThem) {
    const OpeningCase& c = GetParam();
    editSecond();
    // Queued before the command runs, because the question comes up inside the handler.
    script.saveChangesAnswers.push_back(c.answer);

    const bool wentOn = run(c.command);

    ASSERT_FALSE(script.shown.empty());
    // Looks at the first entry instead of the whole list, since Open adds its own dialog after the
    // question when the answer is Discard.
    EXPECT_EQ(script.shown.front(), "SaveChanges");
    EXPECT_EQ(wentOn, c.answer == SaveChangesAnswer::Discard);
    if (c.answer == SaveChangesAnswer::Cancel) {
        EXPECT_EQ(current(), second);
        EXPECT_EQ(game().Play().StoredBoard(), edited);
        EXPECT_TRUE(game().HasUnsavedEdits());
    }
}

// Pairs nine commands with two answers, giving 18 cases from NextCancel to OpenDiscard.
std::vector<OpeningCase> OpeningCases() {
    const std::pair<const char*, Opening> commands[] = {
        {"Next", Opening::Next},
        {"Previous", Opening::Previous},
        {"Continue", Opening::Continue},
        {"OpenRecent", Opening::OpenRecent},
        {"LevelsWindow", Opening::LevelsWindow},
        {"RandomLabyrinth", Opening::RandomLabyrinth},
        {"New", Opening::New},
        {"Size", Opening::Size},
        {"Open", Opening::Open},
    };
    std::vector<OpeningCase> cases;
    for (const auto& [name, command] : commands) {
        cases.push_back({std::string(name) + "Cancel", command, SaveChangesAnswer::Cancel});
        cases.push_back({std::string(name) + "Discard", command, SaveChangesAnswer::Discard});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Commands, OpeningCommands, ::testing::ValuesIn(OpeningCases()), vg::test::CaseName);

// OK is not pressed here, so the wall exists only in the edit under way. Next must still ask, and
// after Cancel the game is still in edit mode on the same file.
TEST_F(OneDoor, EditsInProgressAreAskedAboutToo) {
    open(second);
    form->Edit1Click();
    throughDoor([&] { return game().EditAtPoint(100, 71); });
    script.shown.clear();
    form->NextLabyrinth1Click();  // answered Cancel
    EXPECT_EQ(script.shown, std::vector<std::string>{"SaveChanges"});
    EXPECT_EQ(game().Play().Mode(), ModeEdit);
    EXPECT_EQ(current(), second);
}

// The third file is the last one, so Next has no target. Its edits are unsaved, yet the
// end-of-folder notice appears without a question: whether there is something to open is settled
// first.
TEST_F(OneDoor, NothingIsAskedWhenThereIsNothingToOpen) {
    open(third);
    form->Edit1Click();
    throughDoor([&] { return game().EditAtPoint(100, 71); });
    throughDoor([&] { return game().OKButtonClick(); });
    script.shown.clear();
    form->NextLabyrinth1Click();
    EXPECT_EQ(script.shown, std::vector<std::string>{});
    EXPECT_EQ(notice(), "This is the last labyrinth of the folder.");
}

// Next, and then a step, arrive in the middle of a move: the move ends on its own labyrinth, then Next opens
// the next one and the step is played there.
TEST_F(OneDoor, CommandsArrivingDuringAMoveRunAfterItInOrder) {
    open(first);
    std::vector<QString> fileAtFrame;
    form->SetFrameHook([&](const QImage&) {
        // Records which file is current at each frame, which later shows when the switch happened.
        fileAtFrame.push_back(current());
        // Lets the commands in once, at the fifth frame; without this check they would be issued
        // again at the frames that follow.
        if (fileAtFrame.size() != 5) return;
        for (QAction* action : form->Levels1().actions()) {
            if (action->text().remove('&') == "Next Labyrinth") action->trigger();
        }
        // The action is triggered at once inside the hook, while the key is posted and waits for
        // event processing. The event queue takes ownership of the event, which is why it is
        // allocated with new.
        QCoreApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
    });
    form->FormKeyDown(Key::Right);

    // Guards the indexing in the loop below and shows that the move went on well past the fifth
    // frame.
    ASSERT_GE(fileAtFrame.size(), 21u);
    for (std::size_t frame = 0; frame < 21; ++frame) EXPECT_EQ(fileAtFrame[frame], first) << "frame " << frame;
    EXPECT_EQ(current(), second);
    // The step that began on the first file was also to the right, but a single R here means the
    // second labyrinth holds just the posted step.
    EXPECT_EQ(game().Play().History().Letters(), "R");
}

TEST_F(OneDoor, AGeneratedLabyrinthStartsWithoutHelpAndWithoutNeighbours) {
    open(first);
    // Takes help on the first labyrinth on purpose: if that mark carried over, the generated one
    // would end up as solved with help.
    form->Hint1Click();
    ASSERT_TRUE(form->Hint1().isEnabled());
    form->RandomLabyrinth1Click();
    RandomLabyrinthForm& dialog = form->RandomForm();
    dialog.Widgets().rows->setValue(5);
    dialog.Widgets().cols->setValue(5);
    dialog.GenerateClick();
    // Generation finishes outside this call, so the event loop is kept turning until the dialog
    // closes, for at most 30 seconds. The wait after it lets pool threads end before the test goes
    // on.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 30000);
    QThreadPool::globalInstance()->waitForDone();

    for (QAction* action : form->Levels1().actions()) {
        if (action->text().remove('&') == "Next Labyrinth" || action->text().remove('&') == "Previous Labyrinth") {
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        }
    }
    // Solution and key are stored before the first step, so the loop does not read them from the
    // game it is changing.
    const MoveList solution = game().Record().Solution();
    const std::string key = LabyrinthKey(game().Play().StoredBoard(), game().Play().Dims());
    for (const char letter : solution.Letters()) {
        // Letters other than U, D, L and R are played as Space.
        const Key step = letter == 'U'   ? Key::Up
                         : letter == 'D' ? Key::Down
                         : letter == 'L' ? Key::Left
                         : letter == 'R' ? Key::Right
                                         : Key::Space;
        form->FormKeyDown(step);
    }
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    EXPECT_TRUE(journey().PlayerProgress().Of(key).solved);
    EXPECT_FALSE(journey().PlayerProgress().Of(key).solvedWithHelp);
}

}  // namespace
}  // namespace vg::ui::test
