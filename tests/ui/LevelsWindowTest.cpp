// The levels window lists a folder's labyrinths with the player's progress and opens them as File > Open does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "JourneyFixture.h"

namespace vg::ui::test {
namespace {

// Fills a folder with a solved labyrinth, one without a solution and an unreadable file, plays the
// first, and checks how the levels window lists and opens them. The solved one is left open with
// an escape in 3 moves, one more than its recorded 2, and the rows, stars and summary expected
// below follow from that. Ratings arrive from another thread, so showFolder waits for them, while
// showFolderAtOnce returns without waiting. Progress and ratings go by a labyrinth's content, so
// copies under other names share them.
class LevelsWindowTest : public JourneyTest {
protected:
    LevelsWindowTest() {
        solved = level("01-solved.lbr", NearExitSolved);
        unsolved = level("02-unsolved.lbr", NearExitEdited);
        unreadable = level("03-unreadable.lbr", Unreadable);
        level("notes.txt", "not listed");
        open(solved);
        // Each of the three keys counts as a move, Space included.
        keys({Qt::Key_Space, Qt::Key_Left, Qt::Key_Up});  // escaped in 3 moves
    }
    QTableWidget& table() { return journey().Levels().Table(); }
    // Reads an item in every column, from the name to the stars, so each cell of the row must have
    // one. Headings are looked at through their first cell instead.
    QStringList row(int index) {
        QStringList texts;
        for (int column = 0; column < table().columnCount(); ++column) texts << table().item(index, column)->text();
        return texts;
    }
    // Shown, and its ratings filled in from the cache.
    void showFolder() {
        showFolderAtOnce();
        QTRY_VERIFY(!journey().Levels().Ratings().Busy());
    }
    void showFolderAtOnce() {
        journey().Levels().ShowFolder(QString::fromStdString(levels.Path().string()), QString());
    }

    QString solved;
    QString unsolved;
    QString unreadable;
};

TEST_F(LevelsWindowTest, ListsEveryLabyrinthOfTheFolderWithItsProgress) {
    showFolder();
    // The folder holds four files, but notes.txt gets no row.
    ASSERT_EQ(table().rowCount(), 3);
    // Escaped without help, in one move more than the shortest.
    EXPECT_EQ(row(0), QStringList({"01-solved", "5x5", "1.0 Easy", "2", "3", "solved", QStringLiteral(u"★☆★")}));
    EXPECT_EQ(row(1), QStringList({"02-unsolved", "5x5", "1.0 Easy", QStringLiteral(u"—"), QStringLiteral(u"—"), "",
                                   QStringLiteral(u"☆☆☆")}));
    EXPECT_EQ(row(2), QStringList({"03-unreadable", "?", "", "", "", "unreadable", ""}));
    EXPECT_EQ(table().item(0, LevelsWindow::ColumnStars)->data(Qt::AccessibleTextRole).toString(), "2 of 3 stars");
    // The unreadable file does not count: two labyrinths make at most 2 * 3 = 6 stars, and the
    // first has earned two.
    EXPECT_EQ(journey().Levels().Summary().text(), "1 of 2 solved, 2 of 6 stars");
    EXPECT_FALSE(table().item(2, LevelsWindow::ColumnName)->toolTip().isEmpty());
    EXPECT_TRUE(table().item(0, LevelsWindow::ColumnName)->toolTip().isEmpty());
}

TEST_F(LevelsWindowTest, TheFolderShowsAtOnceAndItsRatingsFillInFromTheCache) {
    showFolderAtOnce();
    ASSERT_EQ(table().rowCount(), 3);
    // Rated on another thread and told by a queued call, which only the event loop delivers.
    EXPECT_EQ(row(0)[LevelsWindow::ColumnRating], QStringLiteral(u"…"));
    EXPECT_EQ(row(1)[LevelsWindow::ColumnRating], QStringLiteral(u"…"));
    EXPECT_TRUE(journey().Levels().Ratings().Busy());
    // Runs the event loop while it polls, which lets the queued rating in.
    QTRY_COMPARE(row(1)[LevelsWindow::ColumnRating], QStringLiteral("1.0 Easy"));
    QTRY_COMPARE(row(0)[LevelsWindow::ColumnRating], QStringLiteral("1.0 Easy"));
    EXPECT_EQ(row(2)[LevelsWindow::ColumnRating], "") << "an unreadable file has nothing to rate";

    level("04-copy.lbr", NearExit());  // the content of 01 under another name: known already
    showFolderAtOnce();
    ASSERT_EQ(table().rowCount(), 4);
    // The test has handled no events since the folder was shown again, so these ratings must have
    // been known at once.
    EXPECT_EQ(row(0)[LevelsWindow::ColumnRating], "1.0 Easy");
    EXPECT_EQ(row(3)[LevelsWindow::ColumnRating], "1.0 Easy");
    EXPECT_FALSE(journey().Levels().Ratings().Busy());
}

TEST_F(LevelsWindowTest, ChaptersAreHeadingsWithTheirIdeaThatNothingOpens) {
    // Tabs part the range of levels, the heading and the idea, and the line with # gives no row.
    // Two headings and three files make the five rows below.
    level("chapters.txt", "# two chapters\n01-01\tFirst steps\tWalk out\n02-03\tThe rest\tWait for it\n");
    showFolder();
    ASSERT_EQ(table().rowCount(), 5);
    EXPECT_EQ(table().item(0, 0)->text(), QStringLiteral(u"First steps — Walk out"));
    EXPECT_EQ(table().columnSpan(0, 0), table().columnCount());
    EXPECT_EQ(row(1)[0], "01-solved");
    EXPECT_EQ(table().item(2, 0)->text(), QStringLiteral(u"The rest — Wait for it"));
    EXPECT_EQ(row(3)[0], "02-unsolved");
    EXPECT_EQ(row(4)[0], "03-unreadable");
    EXPECT_EQ(table().currentRow(), 1) << "a level is selected, never a heading";

    form->LevelsWindow1Click();
    // Puts the selection on the second heading by force, to show that Enter does nothing there.
    table().setCurrentCell(2, 0);
    QTest::keyClick(&table(), Qt::Key_Return);
    EXPECT_TRUE(journey().Levels().isVisible()) << "a heading opens nothing";
    EXPECT_EQ(current(), solved);
}

TEST_F(LevelsWindowTest, AChaptersFirstLevelOpensWithItsIdeaInTheNote) {
    level("chapters.txt", "01-01\tFirst steps\tWalk out\n02-03\tThe rest\tWait for it\n");
    open(unsolved);
    EXPECT_EQ(notice(), "New chapter, The rest: Wait for it");
    keys({Qt::Key_Return});
    EXPECT_EQ(notice(), "") << "gone at the next input, as every note";
    // Now 02 lies inside the range 01-02 and not at its start.
    level("chapters.txt", "01-02\tAll\tOne idea\n");
    open(unsolved);
    EXPECT_EQ(notice(), "") << "not a chapter's first level";
    // The idea is left out, so the chapters do not read. 01 would be the chapter's first level
    // otherwise, which is why it is the one opened here.
    level("chapters.txt", "01-02\tAll\n");
    open(solved);
    EXPECT_EQ(notice(), "") << "chapters that do not read tell of nothing";
}

TEST_F(LevelsWindowTest, ProgressFollowsTheContentAcrossARestartRenamesAndCopies) {
    // Starts again, so that the progress checked below has to come from what was stored and not
    // from memory.
    Start();
    const std::string stored = vg::test::ReadBytes((config.Path() / "vantor" / "vantor.conf").string());
    EXPECT_NE(stored.find("best=3"), std::string::npos) << stored;
    level("04-copy.lbr", NearExit());  // the solved walls and pieces, without a solution, under another name
    showFolder();
    ASSERT_EQ(table().rowCount(), 4);
    // The columns from index 4 on: the player's best, the state and the stars.
    EXPECT_EQ(row(0).mid(4), QStringList({"3", "solved", QStringLiteral(u"★☆★")}));
    // The copy has no recorded solution, hence the dash, but it shares the best of 3 because its
    // walls and pieces are the same.
    EXPECT_EQ(row(3),
              QStringList({"04-copy", "5x5", "1.0 Easy", QStringLiteral(u"—"), "3", "solved", QStringLiteral(u"★☆★")}));
    EXPECT_EQ(row(1).mid(4), QStringList({QStringLiteral(u"—"), "", QStringLiteral(u"☆☆☆")}));
}

TEST_F(LevelsWindowTest, EnterOpensTheCurrentRowAsFileOpenDoes) {
    showFolder();
    form->LevelsWindow1Click();
    LevelsWindow& window = journey().Levels();
    ASSERT_TRUE(window.isVisible());
    ASSERT_EQ(window.Folder().toStdString(), levels.Path().string()) << "the folder last shown";
    EXPECT_EQ(table().currentRow(), 0) << "the current labyrinth is selected";
    table().setCurrentCell(1, 0);
    QTest::keyClick(&table(), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(current(), unsolved);
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(game().Play().History().CountMoves(), 0);
    EXPECT_TRUE(form->Save1().isEnabled());
    EXPECT_FALSE(form->ShowSolution1().isEnabled());
    EXPECT_EQ(form->StatusBar1().Text(StatusPanel::Solution), "no");

    form->LevelsWindow1Click();
    EXPECT_EQ(table().currentRow(), 1) << "the current labyrinth is selected";
    // The rectangle is in the viewport's coordinates, so the clicks below go to the viewport and
    // not to the table.
    const QPoint firstRow = table().visualItemRect(table().item(0, 0)).center();
    // A double click as the platform delivers it: a click, then the second press as a double click.
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, firstRow);
    QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, firstRow);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(current(), solved);
    EXPECT_EQ(form->StatusBar1().Text(StatusPanel::Solution), "2");
}

TEST_F(LevelsWindowTest, AnUnreadableRowShowsTheErrorThatFileOpenShows) {
    open(unreadable);
    const std::string openError = script.shown.back();
    // Searching backwards from position 0 finds the text only at the very start.
    ASSERT_EQ(openError.rfind("Error ", 0), 0u) << openError;
    // Emptied so that the comparison below sees only what the levels window brings up.
    script.shown.clear();
    showFolder();
    form->LevelsWindow1Click();
    table().setCurrentCell(2, 0);
    QTest::keyClick(&table(), Qt::Key_Return);
    EXPECT_EQ(script.shown, std::vector<std::string>{openError});
    EXPECT_EQ(current(), solved) << "a failed read changes nothing";
    // "Error " has 6 characters, and the tooltip is the rest of the message.
    EXPECT_EQ(table().item(2, 0)->toolTip().toStdString(), openError.substr(6));
}

}  // namespace
}  // namespace vg::ui::test

namespace vg::ui::test {
namespace {

// Tab leaves the table for Open, Choose folder and Close, and Shift+Tab comes back; the folder's label gives readers
// its text, the folder, as its name.
TEST_F(LevelsWindowTest, TabLeavesTheTableForItsButtonsAndTheFolderIsReadable) {
    showFolder();
    form->LevelsWindow1Click();
    LevelsWindow& window = journey().Levels();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    table().setFocus();
    QStringList reached;
    for (int press = 0; press < 3; ++press) {
        // Each key goes to the widget that has the focus by then, so one wrong stop shows in the
        // list of texts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        reached << (button ? button->text() : QStringLiteral("not a button"));
    }
    EXPECT_EQ(reached, QStringList({"&Open", "C&hoose folder...", "Close"}));
    for (int press = 0; press < 3; ++press) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &table());

    QAccessibleInterface* readers = nullptr;
    for (auto* label : window.findChildren<QLabel*>()) {
        // The label is found by its text, the folder itself; with no such label the pointer stays
        // null and the test stops below.
        if (label->text() == window.Folder()) readers = QAccessible::queryAccessibleInterface(label);
    }
    ASSERT_NE(readers, nullptr);
    EXPECT_EQ(readers->text(QAccessible::Name), window.Folder());
    window.close();
}

}  // namespace
}  // namespace vg::ui::test
