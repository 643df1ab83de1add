// A monkey at the controls: thousands of seeded random events on the real main window (keys, presses and drags
// anywhere on the board, the OK button, every menu command, the size dialog, the About box, the other
// dialogs and the questions, answered at random), with the game's invariants checked after each one.
// VG_MONKEY_SEED and VG_MONKEY_EVENTS change the run; a failure names its seed and event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ManualFrameClock.h"
#include "ScratchDir.h"
#include "dialogs/Dialogs.h"
#include "window/TMainForm.h"

namespace vg::ui::test {
namespace {

namespace fs = std::filesystem;

// An unset or empty variable counts as absent and gives the fallback. Other text goes through
// strtoull in base 10, which reads the leading digits and gives 0 when there are none.
std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// Answers every question at random: labyrinth files of the scratch folder (a few of them broken), save
// names in it (one in a folder that does not exist), OK or Cancel.
class RandomDialogs : public Dialogs {
public:
    // The generator is the fixture's own, held by reference, so the dialogs' answers and the
    // monkey's events draw from one sequence and one seed fixes both. The generator and the
    // scratch folder must outlive this object.
    RandomDialogs(std::mt19937_64& random, std::vector<std::string> openable, const vg::test::ScratchDir& scratch)
        : random_(random), openable_(std::move(openable)), scratch_(scratch) {}

    std::optional<std::string> AskOpenFileName() override {
        if (Chance(5)) return std::nullopt;
        // The list must not be empty, since Below takes a remainder by its size; the fixture puts
        // at least the broken and the missing file in it.
        return openable_[Below(openable_.size())];
    }
    std::optional<std::string> AskSaveFileName() override {
        if (Chance(4)) return std::nullopt;
        // Reached only when the question was not cancelled, so the bad folder comes up in 3/4 of
        // 1/10, or 7.5%, of the questions.
        if (Chance(10)) return scratch_.File("no-such-folder/saved.lbr");
        // Only three names, saved-0 to saved-2, so that a long run also saves over files it wrote
        // before.
        return scratch_.File("saved-" + std::to_string(Below(3)) + ".lbr");
    }
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool AskOkCancel(const std::string&, const std::string&) override { return Chance(2); }
    SaveChangesAnswer AskSaveChanges() override {
        static constexpr SaveChangesAnswer Answers[] = {SaveChangesAnswer::Save, SaveChangesAnswer::Discard,
                                                        SaveChangesAnswer::Cancel};
        return Answers[Below(3)];
    }

private:
    // True once in oneIn draws on average: Chance(5) holds when the remainder is 0 out of 0 to 4.
    // Zero is not allowed.
    bool Chance(std::uint64_t oneIn) { return random_() % oneIn == 0; }
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(random_() % bound); }

    std::mt19937_64& random_;
    std::vector<std::string> openable_;
    const vg::test::ScratchDir& scratch_;
};

// Every command of the menu bar, submenus included.
std::vector<QAction*> MenuCommands(QMenuBar& bar) {
    std::vector<QAction*> commands;
    // A std::function rather than a plain lambda, because the body calls itself by name for each
    // submenu.
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            // An action that opens a menu is no command itself; the entries of its menu take its
            // place in the list, at whatever depth.
            if (action->menu()) {
                collect(action->menu()->actions());
            } else {
                commands.push_back(action);
            }
        }
    };
    collect(bar.actions());
    return commands;
}

// Leaves out the outermost row and column on each side: a 10 by 10 grid is scanned from 1 to 8
// both ways, 64 cells. A grid with fewer than three rows or columns counts 0.
int InteriorCount(const Lattice& board, Dimensions dims, CellCode code) {
    int count = 0;
    for (int row = 1; row <= dims.rowCount - 2; ++row) {
        for (int col = 1; col <= dims.colCount - 2; ++col) count += At(board, Cell{row, col}) == code ? 1 : 0;
    }
    return count;
}

// What the window must show of the game after any event; empty when all holds.
std::string Violation(TMainForm& form) {
    const Game& game = form.GameState();
    const PlayState& play = game.Play();
    const Dimensions dims = play.Dims();
    std::ostringstream out;
    // Only a second hero or monster is a violation; having none is accepted. The count is not
    // checked in the other modes.
    if (play.Mode() == ModePlay) {
        if (InteriorCount(play.Board(), dims, CellHero) > 1) out << "more than one hero; ";
        if (InteriorCount(play.Board(), dims, CellMonster) > 1) out << "more than one monster; ";
    }
    const auto panel = [&form](StatusPanel p) { return form.StatusBar1().Text(p).toStdString(); };
    const std::string size = std::to_string(InteriorRows(dims)) + "x" + std::to_string(InteriorCols(dims));
    if (panel(StatusPanel::Size) != size) out << "size panel " << panel(StatusPanel::Size) << " for " << size << "; ";
    if (panel(StatusPanel::Moves) != std::to_string(play.History().CountMoves()))
        out << "moves panel " << panel(StatusPanel::Moves) << "; ";
    const std::string solution =
        game.Record().HasSolution() ? std::to_string(game.Record().SolutionLength()) : std::string("no");
    if (panel(StatusPanel::Solution) != solution)
        out << "solution panel " << panel(StatusPanel::Solution) << " for " << solution << "; ";
    const std::string mode = panel(StatusPanel::Mode);
    // Dead-end mode passes with either of two spellings; every other mode must show exactly its
    // ModeText.
    const bool modeShown = play.Mode() == ModeDeadEnd ? mode == "Dead-End" || mode == "Dead-end"
                                                      : mode == std::string(ModeText(play.Mode()));
    if (!modeShown) out << "mode panel " << mode << " in mode " << play.Mode() << "; ";
    // The board (with the palette row in Edit mode) at the zoom shown, and the window around it with the editor's
    // verdict's line where it has one.
    const int zoom = form.View1().Zoom();
    // The two extra pixels are scaled with the cells: 12 columns at zoom 2 make 24 cell pitches
    // and 4 pixels. Edit mode adds one cell pitch to the height before scaling.
    const QSize board((CellPitch * dims.colCount + 2) * zoom,
                      (CellPitch * dims.rowCount + 2 + (play.Mode() == ModeEdit ? CellPitch : 0)) * zoom);
    if (form.Canvas().size() != board) out << "board shown at a size not of the labyrinth and the zoom; ";
    // A menu bar may wrap into more rows when narrow, so its height is asked for the board's width
    // and not assumed to be one row.
    const int menu = form.MainMenu1().heightForWidth(board.width());
    // isHidden looks at the line's own state. isVisible would also be false whenever the whole
    // window is hidden, and the height expected below would then lack the line.
    const int line = form.FeedbackLine().isHidden() ? 0 : form.FeedbackLine().height();
    if (form.size() != QSize(board.width(), menu + board.height() + line + StatusPanels::BarHeight)) {
        out << "window not sized to its board; ";
    }
    return out.str();
}

// The constructor sets up a scratch folder and a window with random dialogs; the test then calls
// Act over and over, which picks one event to suit what is open and returns its description for
// the failure message.
class Monkey : public testing::Test {
protected:
    Monkey()
        : seed_(EnvironmentNumber("VG_MONKEY_SEED", 20261219)),
          events_(static_cast<int>(EnvironmentNumber("VG_MONKEY_EVENTS", 5000))),
          random_(seed_),
          previousFolder_(QDir::currentPath()) {
        // The pack's copy, so that Continue, the levels window and every save stay in the scratch folder.
        const fs::path pack = scratch_.Path() / "Labirints";
        fs::copy(VG_PACK_FOLDER_FOR_TESTS, pack);
        std::vector<std::string> openable;
        for (const auto& entry : fs::directory_iterator(pack)) openable.push_back(entry.path().string());
        // The order of a directory iteration is unspecified. Sorting makes the same drawn index
        // name the same labyrinth in each run of a seed.
        std::sort(openable.begin(), openable.end());
        openable.push_back(scratch_.Write("broken.lbr", "Ver 1.0\r\nfive\r\n"));
        // This file is never created here, so opening it exercises the path of a file that is not
        // there.
        openable.push_back(scratch_.File("missing.lbr"));
        // Done before the window is built, so that relative paths used from its construction on
        // start in the scratch folder.
        QDir::setCurrent(QString::fromStdString(scratch_.Path().string()));
        form_ = std::make_unique<TMainForm>(std::make_unique<RandomDialogs>(random_, openable, scratch_));
        // Calls given to this clock run at once, with no waiting in real time, which is what lets
        // thousands of events pass quickly.
        form_->SetFrameClock(std::make_unique<ManualFrameClock>());
        form_->show();
    }
    ~Monkey() override {
        // The window goes first, while the generator and scratch folder its dialogs refer to still
        // exist. The old working folder is restored before scratch_ is destroyed, which happens
        // after this body.
        form_.reset();
        QDir::setCurrent(previousFolder_);
    }

    bool Chance(std::uint64_t oneIn) { return random_() % oneIn == 0; }
    int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint64_t>(bound)); }

    // One random event; returns what it was, for the failure message.
    std::string Act() {
        TMainForm& form = *form_;
        // Whatever is open is dealt with before anything else is drawn: the size dialog, the About
        // box, another modal dialog, then a hidden window. Only with none of these does the draw
        // below choose an event.
        if (form.SizeForm().isVisible()) return SizeDialog();
        if (form.AboutForm().isVisible()) {
            QTest::keyClick(&form.AboutForm(), Chance(2) ? Qt::Key_Return : Qt::Key_Escape);
            return "About box closed";
        }
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            QTest::keyClick(dialog, Chance(2) ? Qt::Key_Return : Qt::Key_Escape);
            return "modal dialog answered";
        }
        if (!form.isVisible()) {
            form.show();
            return "window shown again";
        }
        // Out of 20 draws, 7 are keys, 4 presses, 1 the OK button and the remaining 8 menu
        // commands, so 35, 20, 5 and 40 percent.
        switch (Below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: return Key();
        case 7:
        case 8:
        case 9:
        case 10: return Press();
        case 11:
            // Without the button on show the draw becomes a key, so the event is not wasted.
            if (!form.OKButton().isVisible()) return Key();
            QTest::mouseClick(&form.OKButton(), Qt::LeftButton);
            return "OK button";
        default: return Command();
        }
    }

    std::string Key() {
        static constexpr Qt::Key Keys[] = {Qt::Key_Left,  Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,
                                           Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_H};
        const Qt::Key key = Keys[Below(static_cast<int>(std::size(Keys)))];
        QTest::keyClick(form_.get(), key);
        // QTest::toString returns a new character array that the caller owns, hence the copy and
        // the delete[].
        char* name = QTest::toString(key);
        const std::string text = "key " + std::string(name);
        delete[] name;
        return text;
    }

    std::string Press() {
        // The left button stands twice, so it gets half of the presses and the other two a quarter
        // each.
        static constexpr Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
        const QSize size = form_->Canvas().size();
        const QPoint point(Below(size.width()), Below(size.height()));
        const Qt::MouseButton button = Buttons[Below(4)];
        const std::string text = "press " + std::to_string(point.x()) + "," + std::to_string(point.y()) + " button " +
                                 std::to_string(static_cast<int>(button));
        if (Chance(4)) return Drag(button, point, text);
        QTest::mouseClick(&form_->Canvas(), button, {}, point);
        return text;
    }

    // A press dragged on to a few other points of the canvas before its release.
    std::string Drag(Qt::MouseButton button, QPoint from, std::string text) {
        const QSize size = form_->Canvas().size();
        QTest::mousePress(&form_->Canvas(), button, {}, from);
        QPoint to = from;
        // Below(3) gives 0 to 2 and the loop runs down to 0 inclusive, so there are one to three
        // moves; the release falls on the last point.
        for (int step = Below(3); step >= 0; --step) {
            to = QPoint(Below(size.width()), Below(size.height()));
            QTest::mouseMove(&form_->Canvas(), to);
            text += " dragged to " + std::to_string(to.x()) + "," + std::to_string(to.y());
        }
        QTest::mouseRelease(&form_->Canvas(), button, {}, to);
        return text;
    }

    std::string Command() {
        if (!form_->isEnabled()) return Key();
        std::vector<QAction*> commands;
        // Gathered anew for each command, since which actions are enabled changes as the game goes
        // on.
        for (QAction* action : MenuCommands(form_->MainMenu1())) {
            if (action->isEnabled()) commands.push_back(action);
        }
        QAction* command = commands[static_cast<std::size_t>(Below(static_cast<int>(commands.size())))];
        // The name is read before the trigger, so the report does not depend on what the command
        // does to its own action.
        const std::string name = command->text().toStdString();
        command->trigger();
        return "command " + name;
    }

    // The first two cases only step a value and leave the dialog open; as long as it is visible,
    // Act comes back here.
    std::string SizeDialog() {
        TSizeForm& size = form_->SizeForm();
        switch (Below(4)) {
        case 0: QTest::keyClick(&size.CSR(), Chance(2) ? Qt::Key_Up : Qt::Key_Down); return "size dialog rows";
        case 1: QTest::keyClick(&size.CSC(), Chance(2) ? Qt::Key_Up : Qt::Key_Down); return "size dialog columns";
        case 2: QTest::mouseClick(&size.Button1(), Qt::LeftButton); return "size dialog Ok";
        default: QTest::mouseClick(&size.Button2(), Qt::LeftButton); return "size dialog Cancel";
        }
    }

    // Members are initialised in this order, so seed_ must stay above random_, which is built from
    // it.
    const std::uint64_t seed_;
    const int events_;
    std::mt19937_64 random_;
    vg::test::ScratchDir scratch_;
    QString previousFolder_;
    std::unique_ptr<TMainForm> form_;
};

TEST_F(Monkey, RandomEventsKeepTheGameAndItsWindowInAgreement) {
    // A dialog run in a loop of its own is answered from within that loop.
    QTimer answerer;
    // While a command runs a dialog's own loop, the test's loop is stuck inside Act; the
    // zero-interval timer still fires there and rejects the dialog, which lets the command return.
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    answerer.start(0);
    for (int event = 0; event < events_; ++event) {
        const std::string what = Act();
        // Queued work such as layout and resizing is handled first, so that Violation compares a
        // settled window with the game.
        QCoreApplication::processEvents();
        const std::string violation = Violation(*form_);
        if (!violation.empty()) {
            // FAIL returns from the test at once, so the run ends at the first event that breaks a
            // rule, the one the message names.
            FAIL() << "seed " << seed_ << " (VG_MONKEY_SEED), event " << event << ", after " << what << ": "
                   << violation;
        }
    }
}

}  // namespace
}  // namespace vg::ui::test
