// Next and Previous walk the current file's folder in name order; Continue finds the first unsolved labyrinth.
#include <gtest/gtest.h>

#include <QDir>

#include "JourneyFixture.h"

namespace vg::ui::test {
namespace {

// Writes a folder of four level files, one of them unreadable, and drives the form's menu handlers
// over it. The constructor prepares the files and empties the dialog record; a test then opens a
// file, or moves into a pack folder of its own, and calls handlers. Results are read back through
// current() for the file, notice() for the end-of-folder message and script.shown for dialogs. The
// steps of a test share one form, so their order matters: a step starts from the file the previous
// one left open.
class NextLabyrinth : public JourneyTest {
protected:
    NextLabyrinth() {
        first = level("a-first.lbr", NearExit());
        level("b-broken.lbr", Unreadable);  // passed over: it could never be played
        second = level("c-second.lbr", NearExitEdited);
        third = level("d-third.lbr", Catch);
        script.shown.clear();
    }
    QString first;
    QString second;
    QString third;
};

TEST_F(NextLabyrinth, WalksTheFolderInNameOrderAndTellsAtBothEnds) {
    open(first);
    script.shown.clear();
    form->PreviousLabyrinth1Click();
    EXPECT_EQ(current(), first);
    EXPECT_EQ(notice(), "This is the first labyrinth of the folder.");
    // Handlers are held as member pointers so one loop can run the walk: from a to c, to d, d
    // again because the folder ends there, then back to c and a. The name b never appears as an
    // expected file.
    const struct {
        void (TMainForm::*command)();
        QString expected;
    } steps[] = {
        {&TMainForm::NextLabyrinth1Click, second},    {&TMainForm::NextLabyrinth1Click, third},
        {&TMainForm::NextLabyrinth1Click, third},     {&TMainForm::PreviousLabyrinth1Click, second},
        {&TMainForm::PreviousLabyrinth1Click, first},
    };
    for (const auto& step : steps) {
        ((*form).*step.command)();
        EXPECT_EQ(current(), step.expected);
        EXPECT_EQ(game().Play().Mode(), ModePlay);
    }
    EXPECT_EQ(script.shown, std::vector<std::string>{}) << "the broken file is never opened";
    // The loop ended on the first file, so two calls reach the third and the last call has nowhere
    // to go.
    form->NextLabyrinth1Click();
    form->NextLabyrinth1Click();
    form->NextLabyrinth1Click();
    EXPECT_EQ(notice(), "This is the last labyrinth of the folder.");
}

TEST_F(NextLabyrinth, WithoutACurrentFileNextAndPreviousAreDisabled) {
    QAction* next = nullptr;
    QAction* previous = nullptr;
    // text() returns a copy, so removing the ampersand of the access key leaves the menu item
    // itself as it was.
    for (QAction* action : form->findChildren<QAction*>()) {
        if (action->text().remove('&') == "Next Labyrinth") next = action;
        if (action->text().remove('&') == "Previous Labyrinth") previous = action;
    }
    ASSERT_TRUE(next && previous);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());
    open(second);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
}

TEST_F(NextLabyrinth, ContinueOpensThePacksFirstUnsolvedLabyrinth) {
    vg::test::ScratchDir work;
    const QString workPath = QString::fromStdString(work.Path().string());
    QDir(workPath).mkdir(QStringLiteral("Labirints"));
    const QString pack = workPath + "/Labirints/";
    // The copies are numbered so that name order in the pack is 01, 02, 03. They are made before
    // the working directory changes.
    QFile::copy(first, pack + "01.lbr");
    QFile::copy(second, pack + "02.lbr");
    QFile::copy(third, pack + "03.lbr");
    const WorkingDirectory inWork(workPath);

    form->Continue1Click();
    EXPECT_EQ(current(), pack + "01.lbr");
    keys({Qt::Key_Left, Qt::Key_Up});  // solved
    // Stops here if the two keys did not lead out, since the next Continue is expected to move on
    // only from a solved 01.
    ASSERT_EQ(game().Play().Mode(), ModeExit);
    form->Continue1Click();
    EXPECT_EQ(current(), pack + "02.lbr");
    Start();
    form->Continue1Click();
    EXPECT_EQ(current(), pack + "02.lbr") << "and so after a restart";
}

}  // namespace
}  // namespace vg::ui::test
