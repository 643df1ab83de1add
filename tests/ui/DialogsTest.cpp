// The real dialogs as the player sees them: captions, texts with their blanks, buttons, icons, the file
// dialogs' titles, filter, suffix and starting folder; and the game's texts reaching them through the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "MainFormFixture.h"
#include "dialogs/QtDialogs.h"

namespace vg::ui::test {
namespace {

// Hands the modal dialog that `show` opens to `answer`, which must close it.
template <typename Dialog>
void Answer(const std::function<void()>& show, const std::function<void(Dialog&)>& answer) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        answer(*dialog);
    });
    poll.start(5);
    show();
}

void Click(QMessageBox& box, QMessageBox::StandardButton button) { box.button(button)->click(); }

// A working directory of its own for one test, with or without a labyrinth folder in it.
class WorkingDirectory {
public:
    explicit WorkingDirectory(bool withLabyrinthFolder) : previous_(QDir::currentPath()) {
        if (withLabyrinthFolder) QDir(dir_.path()).mkdir("Labirints");
        QDir::setCurrent(dir_.path());
    }
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    QString path() const { return QDir(dir_.path()).canonicalPath(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

class RealDialogs : public testing::Test {
protected:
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
        bool answered = !expected;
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
        QFileDialog::AcceptMode mode;
        std::function<std::optional<std::string>()> ask;
    } cases[] = {
        {"Open", QFileDialog::AcceptOpen, [this] { return dialogs.AskOpenFileName(); }},
        {"Save", QFileDialog::AcceptSave, [this] { return dialogs.AskSaveFileName(); }},
    };
    for (const auto& c : cases) {
        std::optional<std::string> chosen;
        Answer<QFileDialog>([&] { chosen = c.ask(); },
                            [&](QFileDialog& dialog) {
                                EXPECT_EQ(dialog.windowTitle(), c.title);
                                EXPECT_EQ(dialog.acceptMode(), c.mode);
                                EXPECT_EQ(dialog.nameFilters(),
                                          QStringList{QStringLiteral(u"Вантор и Грусвальд (*.lbr)")});
                                EXPECT_EQ(dialog.defaultSuffix(), "lbr");
                                EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
                                EXPECT_EQ(dialog.directory().canonicalPath(), cwd.path() + "/Labirints");
                                dialog.selectFile("typed");  // a name that need not exist
                                static_cast<QDialog&>(dialog).accept();
                            });
        EXPECT_EQ(chosen, (cwd.path() + "/Labirints/typed.lbr").toStdString()) << c.title;
    }
    Answer<QFileDialog>([&] { EXPECT_EQ(dialogs.AskOpenFileName(), std::nullopt); },
                        [](QFileDialog& dialog) { static_cast<QDialog&>(dialog).reject(); });
}

// Picking an existing file in the save dialog asks first; No keeps the dialog open.
TEST_F(RealDialogs, SavingOverAnExistingFileAsksFirst) {
    const WorkingDirectory cwd(true);
    QFile(cwd.path() + "/Labirints/old.lbr").open(QIODevice::WriteOnly);
    for (const bool replace : {false, true}) {
        QString question;
        std::optional<std::string> chosen;
        Answer<QFileDialog>([&] { chosen = dialogs.AskSaveFileName(); },
                            [&](QFileDialog& dialog) {
                                dialog.selectFile("old.lbr");
                                QTimer confirm;
                                QObject::connect(&confirm, &QTimer::timeout, [&] {
                                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                                    if (!box) return;
                                    confirm.stop();
                                    question = box->text();
                                    Click(*box, replace ? QMessageBox::Yes : QMessageBox::No);
                                });
                                confirm.start(5);
                                static_cast<QDialog&>(dialog).accept();
                                if (dialog.isVisible()) static_cast<QDialog&>(dialog).reject();
                            });
        EXPECT_TRUE(question.contains("old.lbr")) << question.toStdString();
        EXPECT_EQ(chosen, replace ? std::optional((cwd.path() + "/Labirints/old.lbr").toStdString()) : std::nullopt);
    }
}

TEST_F(RealDialogs, WithoutALabyrinthFolderTheDialogsStartInTheInstalledPack) {
    const WorkingDirectory cwd(false);
    const struct {
        bool installed;
        QString expected;
    } cases[] = {
        {true, QDir(installedPack.path()).canonicalPath()},
        {false, cwd.path()},
    };
    for (const auto& c : cases) {
        if (!c.installed) installedPack.remove();
        Answer<QFileDialog>([this] { dialogs.AskOpenFileName(); },
                            [&](QFileDialog& dialog) {
                                EXPECT_EQ(dialog.directory().canonicalPath(), c.expected);
                                static_cast<QDialog&>(dialog).reject();
                            });
    }
}

TEST_F(RealDialogs, FileDialogsOpenLargeEnoughToReadEveryColumn) {
    const WorkingDirectory cwd(true);
    const std::function<void()> asks[] = {[this] { dialogs.AskOpenFileName(); }, [this] { dialogs.AskSaveFileName(); }};
    for (const auto& ask : asks) {
        Answer<QFileDialog>(ask, [](QFileDialog& dialog) {
            EXPECT_GE(dialog.width(), 720);
            EXPECT_GE(dialog.height(), 480);
            auto* details = dialog.findChild<QTreeView*>();
            ASSERT_NE(details, nullptr);
            const QHeaderView& header = *details->header();
            const QFontMetrics metrics(details->font());
            const QString date =
                QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(22, 58)), QLocale::ShortFormat);
            const QString widest[] = {"grusvalds-lair-the-second-visit.lbr", "999.99 KiB", "lbr File", date};
            for (int column = 0; column < 4; ++column) {
                EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << column;
                EXPECT_GT(header.sectionSize(column), metrics.horizontalAdvance(widest[column])) << column;
            }
            static_cast<QDialog&>(dialog).reject();
        });
    }
}

// The game's own texts, as the window hands them to its dialogs.
using WindowTexts = MainFormTest;

TEST_F(WindowTexts, ChecksAndFileErrorsReachTheDialogsVerbatim) {
    form.Edit1Click();
    form.OKButtonClick();
    script.openNames.push_back(Fixture("missing.lbr"));
    form.Open1Click();
    EXPECT_EQ(script.shown,
              (std::vector<std::string>{"Message Where is Vantor?", "Open",
                                        "Error Cannot open file " + Fixture("missing.lbr") + ": no such file"}));
}

}  // namespace
}  // namespace vg::ui::test
