// The real dialogs as the player sees them: captions, texts with their blanks, buttons, icons, the file
// dialogs' titles, filter, suffix, starting folder and names by their bytes; and the game's texts reaching them through
// the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>

#include "MainFormFixture.h"
#include "dialogs/LabyrinthFileDialog.h"
#include "dialogs/QtDialogs.h"

namespace vg::ui::test {
namespace {

// Hands the modal dialog that `show` opens to `answer`, which must close it.
template <typename Dialog>
void Answer(const std::function<void()>& show, const std::function<void(Dialog&)>& answer) {
    // show() does not return until the dialog closes, so the answer has to come from inside the
    // dialog's own event loop. The timer is started first and fires there until a modal widget of
    // the wanted type is up. The lambda holds references to this function's arguments, and the
    // timer that calls it dies with the call.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Stopped before the answer runs, since an answer may open a message box with an event
        // loop of its own, where the timer would go on firing into this handler.
        poll.stop();
        answer(*dialog);
    });
    poll.start(5);
    show();
}

// button() gives null for a button the box lacks, so the box must have been made with this one.
void Click(QMessageBox& box, QMessageBox::StandardButton button) { box.button(button)->click(); }

std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Types `name` into the dialog's name field and presses Return, as a player would.
void TypeName(LabyrinthFileDialog& dialog, const QString& name) {
    auto& edit = *dialog.findChild<QLineEdit*>();
    edit.setFocus();
    // Typing replaces a selection, so whatever the field held before does not end up in the name.
    edit.selectAll();
    QTest::keyClicks(&edit, name);
    QTest::keyClick(&edit, Qt::Key_Return);
}

QStringList Listed(const QTreeWidget& list) {
    QStringList names;
    // Column 0 holds the name; the rows come in the order the dialog shows them, so a comparison
    // checks the sorting too.
    for (int row = 0; row < list.topLevelItemCount(); ++row) names << list.topLevelItem(row)->text(0);
    return names;
}

// Answers the next message box with `button`, keeping its text in `question`.
void AnswerTheBox(QMessageBox::StandardButton button, QString& question) {
    // Must be called right before the code that opens the box: the zero timeout fires at the first
    // turn of an event loop, which is meant to be the box's own. If no box is up by then, the
    // assertion fails and leaves just this lambda. The caller's question string has to live until
    // then.
    QTimer::singleShot(0, [button, &question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        Click(*box, button);
    });
}

// A working directory of its own for one test, with or without a labyrinth folder in it.
class WorkingDirectory {
public:
    // The current directory belongs to the whole process, so the old one is remembered before it
    // is changed. Tests make this object before they ask for a dialog, because the starting folder
    // depends on it.
    explicit WorkingDirectory(bool withLabyrinthFolder) : previous_(QDir::currentPath()) {
        if (withLabyrinthFolder) QDir(dir_.path()).mkdir("Labirints");
        QDir::setCurrent(dir_.path());
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time it is deleted.
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    // Symbolic links are resolved, since the temporary folder may be reached through one while the
    // dialog reports the real path.
    QString path() const { return QDir(dir_.path()).canonicalPath(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

class RealDialogs : public testing::Test {
protected:
    // The parent and the pack come before dialogs because its initialiser uses both, and members
    // are built in the order of declaration.
    QWidget parent;
    QTemporaryDir installedPack;
    QtDialogs dialogs{&parent, installedPack.path()};
};

TEST_F(RealDialogs, MessageBoxHasTheTitleAsCaptionNoIconAndOneOk) {
    Answer<QMessageBox>([this] { dialogs.ShowMessage("Where is Vantor?"); },
                        [](QMessageBox& box) {
                            EXPECT_EQ(box.windowTitle(), "Vantor and Grusvald");
                            EXPECT_EQ(box.text(), "Where is Vantor?");
                            EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
                            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
                            Click(box, QMessageBox::Ok);
                        });
}

TEST_F(RealDialogs, OkCancelBoxKeepsLeadingBlanksAndReportsTheAnswer) {
    const std::string text = std::string(12, ' ') + "Save labirint and solution?";
    for (const auto& [button, expected] : {std::pair{QMessageBox::Ok, true}, std::pair{QMessageBox::Cancel, false}}) {
        // Starts as the opposite of what is expected, so the check cannot pass by the starting
        // value when no result arrives.
        bool answered = !expected;
        // The second lambda copies button by an init capture, as C++17 does not let a lambda
        // capture a structured binding.
        Answer<QMessageBox>([&] { answered = dialogs.AskOkCancel(text, "Find solution!"); },
                            [&, button = button](QMessageBox& box) {
                                EXPECT_EQ(box.windowTitle(), "Find solution!");
                                EXPECT_EQ(box.text().toStdString(), text);
                                EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
                                EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
                                Click(box, button);
                            });
        EXPECT_EQ(answered, expected);
    }
}

TEST_F(RealDialogs, ErrorBoxNamesTheFile) {
    Answer<QMessageBox>([this] { dialogs.ShowError("Cannot open file /nowhere/x.lbr"); },
                        [](QMessageBox& box) {
                            EXPECT_EQ(box.windowTitle(), "Vantor and Grusvald");
                            EXPECT_EQ(box.text(), "Cannot open file /nowhere/x.lbr");
                            EXPECT_EQ(box.icon(), QMessageBox::Critical);
                            Click(box, QMessageBox::Ok);
                        });
}

TEST_F(RealDialogs, FileDialogsHaveTheirTitlesFilterAndSuffix) {
    const WorkingDirectory cwd(true);
    const struct {
        const char* title;
        FilePurpose purpose;
        std::function<std::optional<std::string>()> ask;
    } cases[] = {
        {"Open", FilePurpose::Open, [this] { return dialogs.AskOpenFileName(); }},
        {"Save", FilePurpose::Save, [this] { return dialogs.AskSaveFileName(); }},
    };
    for (const auto& c : cases) {
        std::optional<std::string> chosen;
        Answer<LabyrinthFileDialog>([&] { chosen = c.ask(); },
                                    [&](LabyrinthFileDialog& dialog) {
                                        EXPECT_EQ(dialog.windowTitle(), c.title);
                                        EXPECT_EQ(dialog.Purpose(), c.purpose);
                                        EXPECT_EQ(dialog.FilterText(), QStringLiteral(u"Вантор и Грусвальд (*.lbr)"));
                                        EXPECT_EQ(dialog.Folder(), Bytes(cwd.path() + "/Labirints"));
                                        TypeName(dialog, "typed");  // a name that need not exist
                                    });
        // A typed "typed" comes back as typed.lbr in the Labirints folder from both dialogs: the
        // suffix is added, and the open dialog does not insist that the file is there.
        EXPECT_EQ(chosen, Bytes(cwd.path() + "/Labirints/typed.lbr")) << c.title;
    }
    // Closing without a choice gives an empty optional, not an empty name.
    Answer<LabyrinthFileDialog>([&] { EXPECT_EQ(dialogs.AskOpenFileName(), std::nullopt); },
                                [](LabyrinthFileDialog& dialog) { dialog.reject(); });
}

// Picking an existing file in the save dialog asks first; No keeps the dialog open.
TEST_F(RealDialogs, SavingOverAnExistingFileAsksFirst) {
    const WorkingDirectory cwd(true);
    QFile(cwd.path() + "/Labirints/old.lbr").open(QIODevice::WriteOnly);
    for (const bool replace : {false, true}) {
        QString question;
        std::optional<std::string> chosen;
        Answer<LabyrinthFileDialog>([&] { chosen = dialogs.AskSaveFileName(); },
                                    [&](LabyrinthFileDialog& dialog) {
                                        // Answer's own timer has stopped by now, so a second one
                                        // waits for the question. It must be running before the
                                        // name is typed, because Return opens the box and TypeName
                                        // does not come back until the box is closed.
                                        QTimer confirm;
                                        QObject::connect(&confirm, &QTimer::timeout, [&] {
                                            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                                            if (!box) return;
                                            confirm.stop();
                                            question = box->text();
                                            Click(*box, replace ? QMessageBox::Yes : QMessageBox::No);
                                        });
                                        confirm.start(5);
                                        TypeName(dialog, "old.lbr");
                                        // After No the dialog is still up and has to be closed by
                                        // hand, which makes the result empty; after Yes it has
                                        // accepted and is gone.
                                        if (dialog.isVisible()) dialog.reject();
                                    });
        EXPECT_TRUE(question.contains("old.lbr")) << question.toStdString();
        EXPECT_EQ(chosen, replace ? std::optional(Bytes(cwd.path() + "/Labirints/old.lbr")) : std::nullopt);
    }
}

TEST_F(RealDialogs, WithoutALabyrinthFolderTheDialogsStartInTheInstalledPack) {
    const WorkingDirectory cwd(false);
    // The canonical paths are worked out here, while the pack still exists, because
    // canonicalPath() gives an empty string for a missing folder. The order of the cases counts
    // too: the second removes the pack that the first needs.
    const struct {
        bool installed;
        QString expected;
    } cases[] = {
        {true, QDir(installedPack.path()).canonicalPath()},
        {false, cwd.path()},
    };
    for (const auto& c : cases) {
        // The dialogs object is the same in both cases, so it has to look for the pack at the time
        // of asking and fall back to the working directory.
        if (!c.installed) installedPack.remove();
        Answer<LabyrinthFileDialog>([this] { dialogs.AskOpenFileName(); },
                                    [&](LabyrinthFileDialog& dialog) {
                                        EXPECT_EQ(QDir(QString::fromStdString(dialog.Folder())).canonicalPath(),
                                                  c.expected);
                                        dialog.reject();
                                    });
    }
}

TEST_F(RealDialogs, FileDialogsOpenLargeEnoughToReadEveryColumn) {
    const WorkingDirectory cwd(true);
    const std::function<void()> asks[] = {[this] { dialogs.AskOpenFileName(); }, [this] { dialogs.AskSaveFileName(); }};
    for (const auto& ask : asks) {
        Answer<LabyrinthFileDialog>(ask, [](LabyrinthFileDialog& dialog) {
            EXPECT_GE(dialog.width(), 720);
            EXPECT_GE(dialog.height(), 480);
            auto* details = dialog.findChild<QTreeWidget*>();
            ASSERT_NE(details, nullptr);
            const QHeaderView& header = *details->header();
            const QFontMetrics metrics(details->font());
            // Two digits in the day, month, hour and minute make the date about as wide as the
            // short format gets.
            const QString date =
                QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(22, 58)), QLocale::ShortFormat);
            const QString widest[] = {"grusvalds-lair-the-second-visit.lbr", "999.99 KiB", date};
            for (int column = 0; column < 3; ++column) {
                // The first check keeps the column's caption whole; the second asks for more than
                // the bare width of a long entry.
                EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << column;
                EXPECT_GT(header.sectionSize(column), metrics.horizontalAdvance(widest[column])) << column;
            }
            dialog.reject();
        });
    }
}

// Qt's own dialog leaves out a name that is not UTF-8; this one lists it, opens it and saves over it by its bytes.
TEST_F(RealDialogs, ANameThatIsNotUtf8IsListedAndChosenByItsBytes) {
    const WorkingDirectory cwd(true);
    const std::string folder = Bytes(cwd.path() + "/Labirints");
    // The byte 0xFF occurs nowhere in valid UTF-8. The escape ends at the dot, which is not a
    // hexadecimal digit, so the name is "bad", that byte and ".lbr".
    const std::string odd = folder + "/bad\xff.lbr";
    std::ofstream(odd).put('x');
    std::ofstream(folder + "/good.lbr").put('x');
    std::filesystem::create_directory(folder + "/inner");
    std::ofstream(folder + "/notes.txt").put('x');

    Answer<LabyrinthFileDialog>([&] { EXPECT_EQ(dialogs.AskOpenFileName(), odd); },
                                [&](LabyrinthFileDialog& dialog) {
                                    auto& list = *dialog.findChild<QTreeWidget*>();
                                    // Folders come before files, notes.txt is filtered out, and
                                    // the odd byte is shown as U+FFFD. Row 1 is therefore the odd
                                    // name, which both selections below rely on.
                                    ASSERT_EQ(Listed(list), (QStringList{"inner", u"bad\uFFFD.lbr"_qs, "good.lbr"}));
                                    list.setCurrentItem(list.topLevelItem(1));
                                    QTest::keyClick(&list, Qt::Key_Return);
                                });
    QString question;
    Answer<LabyrinthFileDialog>([&] { EXPECT_EQ(dialogs.AskSaveFileName(), odd); },
                                [&](LabyrinthFileDialog& dialog) {
                                    auto& list = *dialog.findChild<QTreeWidget*>();
                                    // The name field shows the decoded text, from which the byte
                                    // is lost. The path must still come out as odd, so the text
                                    // alone is not enough to build it.
                                    list.setCurrentItem(list.topLevelItem(1));
                                    EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), u"bad\uFFFD.lbr"_qs);
                                    // Set up before accept(), which opens the question and blocks
                                    // until it is answered.
                                    AnswerTheBox(QMessageBox::Yes, question);
                                    dialog.accept();
                                });
    EXPECT_TRUE(question.contains(u"bad\uFFFD.lbr"_qs)) << question.toStdString();
    std::filesystem::remove(odd);  // which the temporary folder, deleting by decoded names, would leave behind
}

// Folders are entered with Return and left with Backspace or Alt+Up; a folder's name typed is entered too.
TEST_F(RealDialogs, FoldersAreWalkedFromTheKeyboard) {
    const WorkingDirectory cwd(true);
    const std::string folder = Bytes(cwd.path() + "/Labirints");
    std::filesystem::create_directories(folder + "/inner/deeper");
    Answer<LabyrinthFileDialog>([&] { dialogs.AskOpenFileName(); },
                                [&](LabyrinthFileDialog& dialog) {
                                    QApplication::setActiveWindow(&dialog);  // where shortcuts reach
                                    auto& list = *dialog.findChild<QTreeWidget*>();
                                    list.setCurrentItem(list.topLevelItem(0));
                                    QTest::keyClick(&list, Qt::Key_Return);
                                    EXPECT_EQ(dialog.Folder(), folder + "/inner");
                                    QTest::keyClick(&list, Qt::Key_Backspace);
                                    EXPECT_EQ(dialog.Folder(), folder);
                                    // A typed relative path is taken from the folder being shown,
                                    // and two levels can be entered at once.
                                    TypeName(dialog, "inner/deeper");
                                    EXPECT_EQ(dialog.Folder(), folder + "/inner/deeper");
                                    // Goes up one level, to inner, not back to the folder shown
                                    // before the typing.
                                    QTest::keyClick(&dialog, Qt::Key_Up, Qt::AltModifier);
                                    EXPECT_EQ(dialog.Folder(), folder + "/inner");
                                    dialog.reject();
                                });
}

// The game's own texts, as the window hands them to its dialogs.
using WindowTexts = MainFormTest;

TEST_F(WindowTexts, ChecksAndFileErrorsReachTheDialogsVerbatim) {
    form.Edit1Click();
    form.OKButtonClick();
    // The scripted dialog hands out queued names, so the name is queued before Open is clicked.
    script.openNames.push_back(Fixture("missing.lbr"));
    form.Open1Click();
    // One list holds the message, the open request and the error, so the check covers their order
    // as well as their words.
    EXPECT_EQ(script.shown,
              (std::vector<std::string>{"Message Where is Vantor?", "Open",
                                        "Error Cannot open file " + Fixture("missing.lbr") + ": no such file"}));
}

}  // namespace
}  // namespace vg::ui::test
