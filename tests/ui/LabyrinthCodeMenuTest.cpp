// File > Copy Labyrinth Code and Paste Labyrinth Code: through the clipboard and the window's door, the unsaved
// edits asked about before a good code replaces them, and a bad one refused before anything is asked.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include "MainFormFixture.h"

namespace vg::ui::test {
namespace {

class LabyrinthCodeMenuTest : public MainFormTest {
protected:
    // Each test starts from a labyrinth read from a file, with the list of shown dialogs emptied
    // so that it holds only what the test itself brings up.
    LabyrinthCodeMenuTest() {
        open("corridor.lbr");
        script.shown.clear();
    }
    // Finds the item by its visible text, without the & that marks its access key. File has to be
    // the first menu of the bar. A missing item fails the test instead of passing as a command
    // that did nothing.
    void trigger(const QString& text) {
        QMenu* file = form.menuBar()->actions().constFirst()->menu();
        for (QAction* action : file->actions()) {
            if (action->text().remove('&') == text) return action->trigger();
        }
        ADD_FAILURE() << "no File item " << text.toStdString();
    }
    // Leaves the game in Edit mode with an unsaved change, the state in which a paste has
    // something to lose.
    void editAWall() {
        throughDoor([&] { return game().Edit1Click(); });
        throughDoor([&] { return game().EditAtPoint(40, 31); });
        script.shown.clear();
    }
};

TEST_F(LabyrinthCodeMenuTest, TheItemsComeAfterTheFileMenusOwn) {
    QStringList items;
    for (QAction* action : form.menuBar()->actions().constFirst()->menu()->actions()) {
        if (!action->isSeparator()) items << action->text().remove('&');
    }
    EXPECT_EQ(items, (QStringList{"New", "Open", "Open Recent", "Save", "Exit", "Copy Labyrinth Code",
                                  "Paste Labyrinth Code"}));
}

TEST_F(LabyrinthCodeMenuTest, APastedCodeReplacesEditsOnlyOnceTheyAreSettled) {
    const Lattice original = game().Play().StoredBoard();
    trigger("Copy Labyrinth Code");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), game().LabyrinthCode());
    // The code is put at the end of a link that has a query of its own, so pasting must pick out
    // what follows "#lbr=". The old clipboard text is read before setText replaces it.
    QGuiApplication::clipboard()->setText("https://example.org/?level=x#lbr=" + QGuiApplication::clipboard()->text());
    editAWall();
    ASSERT_TRUE(game().HasUnsavedEdits());

    trigger("Paste Labyrinth Code");  // Save changes? answered Cancel
    EXPECT_EQ(script.shown, std::vector<std::string>{"SaveChanges"});
    EXPECT_EQ(game().Play().Mode(), ModeEdit);

    // The queued answer is used by the next question, so this second paste goes through where the
    // first one stopped.
    script.saveChangesAnswers.push_back(SaveChangesAnswer::Discard);
    trigger("Paste Labyrinth Code");
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    EXPECT_EQ(game().Play().StoredBoard(), original);
    // The fixture opened a named file, so an empty name shows that the pasted labyrinth is no
    // longer tied to it.
    EXPECT_EQ(game().Record().FileName(), "");
}

TEST_F(LabyrinthCodeMenuTest, ABadCodeSaysSoAndLosesNothing) {
    editAWall();
    const Lattice edited = game().Play().Board();
    QGuiApplication::clipboard()->setText("Zm9v*");
    trigger("Paste Labyrinth Code");
    // The four characters before the star are acceptable, so the position is counted from 1.
    // Comparing the whole list also proves that no SaveChanges question came before the error.
    EXPECT_EQ(script.shown, std::vector<std::string>{"Error The labyrinth code cannot hold \"*\" (character 5)"});
    EXPECT_EQ(game().Play().Board(), edited);
    EXPECT_TRUE(game().HasUnsavedEdits());
}

}  // namespace
}  // namespace vg::ui::test
