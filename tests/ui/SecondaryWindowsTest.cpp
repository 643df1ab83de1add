// The size dialog and the About box: their texts, their places beside the main window, and the main window
// kept disabled until they close, however they are closed.
#include <gtest/gtest.h>

#include <QAccessible>

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWindow>
#include <functional>

#include "MainFormFixture.h"

namespace vg::ui::test {
namespace {

// Drives the size dialog and the About box through the main window's own commands and checks what
// a user would see, hear and be able to do. The fixture shows the main window at a known position
// first, because dialog places are measured from it and a close by title bar needs a native
// window. A test then opens a dialog with a click handler, acts on it with simulated mouse and
// keys or direct calls, and compares the dialog, the main window and the game. A dialog has to be
// closed again before the next round of a loop, since the main window stays disabled until then.
QStringList LabelTexts(const QWidget& window) {
    QStringList texts;
    // Ampersands in a label mark its shortcut letter; without them "&Rows:" compares equal to
    // "Rows:".
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text().remove('&');
    return texts;
}

// The centre of a spin box's up or down arrow, as its style lays them out.
QPoint ArrowCentre(QSpinBox& spin, QStyle::SubControl arrow) {
    // The style computes the arrow's place from these fields, so they are taken from the spin box
    // itself. With another frame or button setting the rectangle would shift and the click could
    // miss the arrow.
    QStyleOptionSpinBox option;
    option.initFrom(&spin);
    option.rect = spin.rect();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.buttonSymbols = spin.buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = spin.hasFrame();
    // The point is relative to the spin box, which is what QTest::mouseClick expects.
    return spin.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &spin).center();
}

// The name is more than a label for failures: the test that walks the ways compares it with "Ok"
// to choose the outcome it expects.
struct CloseWay {
    const char* name;
    std::function<void(SecondaryWindow&)> close;
};

// The buttons, and the close of the title bar as the window system asks for it.
const std::vector<CloseWay>& SizeFormCloseWays() {
    // The casts hold only while the window passed in is the size form. The title bar's way also
    // needs the dialog to have been shown, because windowHandle() is null before the native window
    // exists.
    static const std::vector<CloseWay> ways{
        {"Ok", [](SecondaryWindow& w) { QTest::mouseClick(&static_cast<TSizeForm&>(w).Button1(), Qt::LeftButton); }},
        {"Cancel",
         [](SecondaryWindow& w) { QTest::mouseClick(&static_cast<TSizeForm&>(w).Button2(), Qt::LeftButton); }},
        {"title bar", [](SecondaryWindow& w) { w.windowHandle()->close(); }},
    };
    return ways;
}

class SecondaryWindows : public MainFormTest {
protected:
    SecondaryWindows() {
        form.show();
        form.move(289, 114);
    }
    TSizeForm& sizeForm() { return form.SizeForm(); }
    TAboutForm& aboutForm() { return form.AboutForm(); }
    // Searches the board anew at each call, so a call before and one after a key press show
    // whether the hero moved.
    std::optional<Cell> hero() {
        return FindLast(game().Play().Board(), game().Play().Dims(), CellHero, ScanArea::WholeGrid);
    }
};

TEST_F(SecondaryWindows, SizeDialogShowsItsCaptionTextsAndLimits) {
    form.Size1Click();
    ASSERT_TRUE(sizeForm().isVisible());
    EXPECT_EQ(sizeForm().windowTitle(), "Size");
    EXPECT_EQ(sizeForm().size(), QSize(104, 74));
    // Comparing whole lists checks the order of the labels too, and that there is no third one.
    EXPECT_EQ(LabelTexts(sizeForm()), QStringList({"Rows:", "Columns:"}));
    EXPECT_EQ(sizeForm().Button1().text(), "Ok");
    EXPECT_EQ(sizeForm().Button2().text(), "Cancel");
    for (const QSpinBox* spin : {&sizeForm().CSR(), &sizeForm().CSC()}) {
        EXPECT_EQ(spin->minimum(), 5);
        EXPECT_EQ(spin->maximum(), 30);
        EXPECT_EQ(spin->value(), 5);
    }
}

TEST_F(SecondaryWindows, SizeDialogStartsFromTheCurrentSizeAtLeastFive) {
    // Each case first brings a labyrinth of a known size into the game, then names the values the
    // dialog should offer for it. In the second case 3 rows are raised to 5, while 8 columns stay
    // as they are.
    const struct {
        const char* what;
        std::function<void()> before;
        int rows;
        int cols;
    } cases[] = {
        {"a new labyrinth of 12 by 8", [this] { throughDoor([&] { return game().StartNewLabyrinth(12, 8); }); }, 12, 8},
        {"a file with 3 rows", [this] { open("narrow.lbr"); }, 5, 8},
    };
    for (const auto& c : cases) {
        c.before();
        form.New1Click();
        EXPECT_EQ(sizeForm().CSR().value(), c.rows) << c.what;
        EXPECT_EQ(sizeForm().CSC().value(), c.cols) << c.what;
        // Cancelling leaves the labyrinth alone and enables the main window for the next case.
        sizeForm().Button2Click();
    }
    form.New1Click();
    QTest::mouseClick(&sizeForm().Button1(), Qt::LeftButton);
    // The dialog's 5 by 8 becomes a grid of 7 by 10: the grid has two more rows and two more
    // columns than the size asked for.
    EXPECT_EQ(game().Play().Dims(), (Dimensions{7, 10}));
    EXPECT_EQ(game().Play().Mode(), ModeEdit);
}

TEST_F(SecondaryWindows, SpinBoxTextCannotBeTypedButTheArrowsAndKeysStepIt) {
    form.Size1Click();
    QSpinBox& rows = sizeForm().CSR();
    // 12 lies between the limits 5 and 30, so a refusal here cannot come from the range.
    QTest::keyClicks(&rows, "12");
    EXPECT_EQ(rows.value(), 5);
    EXPECT_EQ(rows.text(), "5");

    QTest::keyClick(&rows, Qt::Key_Up);
    EXPECT_EQ(rows.value(), 6);
    QTest::mouseClick(&rows, Qt::LeftButton, {}, ArrowCentre(rows, QStyle::SC_SpinBoxUp));
    EXPECT_EQ(rows.value(), 7);
    // From 7 the arrow leads to 6 and the first key press to 5.
    QTest::mouseClick(&rows, Qt::LeftButton, {}, ArrowCentre(rows, QStyle::SC_SpinBoxDown));
    QTest::keyClick(&rows, Qt::Key_Down);
    QTest::keyClick(&rows, Qt::Key_Down);
    EXPECT_EQ(rows.value(), 5);  // the last press met the lower limit

    QSpinBox& cols = sizeForm().CSC();
    // Set from code to reach the upper limit at once; a key and an arrow then both try to pass it.
    cols.setValue(30);
    QTest::keyClick(&cols, Qt::Key_Up);
    QTest::mouseClick(&cols, Qt::LeftButton, {}, ArrowCentre(cols, QStyle::SC_SpinBoxUp));
    EXPECT_EQ(cols.value(), 30);

    QTest::mouseClick(&sizeForm().Button1(), Qt::LeftButton);
    // Rows ended at 5 and columns at 30, and the grid adds two to each.
    EXPECT_EQ(game().Play().Dims(), (Dimensions{7, 32}));
}

TEST_F(SecondaryWindows, SizeDialogOpensBesideTheMainWindowWhereverItWasMoved) {
    // The first place comes again at the end, so the dialog has to follow the main window back as
    // well as away.
    for (const QPoint mainPosition : {QPoint(289, 114), QPoint(40, 300), QPoint(289, 114)}) {
        form.move(mainPosition);
        form.Size1Click();
        // For the main window at (40, 300) this means (90, 350).
        EXPECT_EQ(sizeForm().pos(), mainPosition + QPoint(50, 50));
        sizeForm().move(500, 10);  // moved away by the user; the next showing puts it back
        sizeForm().Button2Click();
    }
}

TEST_F(SecondaryWindows, SizeDialogDisablesTheMainWindowUntilEveryWayOfClosingIt) {
    open("corridor.lbr");
    for (const CloseWay& way : SizeFormCloseWays()) {
        // The dialog opens with the current size and no value is changed, so even Ok must give a
        // grid of these dimensions. That works only for a labyrinth not below the dialog's minimum
        // of 5.
        const Dimensions dims = game().Play().Dims();
        form.New1Click();
        EXPECT_FALSE(form.isEnabled()) << way.name;
        EXPECT_TRUE(sizeForm().isEnabled()) << way.name;
        const auto heroBefore = hero();
        QTest::keyClick(&form, Qt::Key_Left);  // no input reaches the disabled window
        EXPECT_EQ(hero(), heroBefore) << way.name;
        form.windowHandle()->close();  // not even its title bar's close
        EXPECT_TRUE(form.isVisible()) << way.name;

        way.close(sizeForm());
        EXPECT_FALSE(sizeForm().isVisible()) << way.name;
        EXPECT_TRUE(form.isEnabled()) << way.name;
        const bool ok = std::string(way.name) == "Ok";
        EXPECT_EQ(game().Play().Mode(), ok ? ModeEdit : ModePlay) << way.name;
        EXPECT_EQ(game().Play().Dims(), dims) << way.name;
        // Ok has replaced the corridor with a labyrinth in edit mode, while the remaining ways
        // expect to find the game still in play mode.
        if (ok) open("corridor.lbr");
    }
}

TEST_F(SecondaryWindows, AboutBoxShowsTheGridOfTextsAndTheOkButton) {
    form.About1Click();
    ASSERT_TRUE(aboutForm().isVisible());
    EXPECT_EQ(aboutForm().windowTitle(), "About");
    EXPECT_EQ(aboutForm().size(), QSize(221, 90));
    // Five rows of 18 pixels fill the window's height of 90. The spaces around the second text
    // belong to it, and typewriter means a font of fixed pitch.
    const struct {
        QString text;
        QRect geometry;
        bool typewriter;
    } lines[] = {
        {"Vantor and Grusvald by:", {24, 0, 173, 18}, true},
        {" Vantor and Grusvald team ", {24, 18, 173, 18}, false},
        {"E-mail:vantorgrusvald@github.io", {0, 36, 221, 18}, true},
        {"vantorgrusvald.github.io", {0, 54, 221, 18}, true},
        {"Version: 1.0.1", {48, 72, 124, 18}, true},
    };
    // The labels are matched to the lines by index, so the form must hold them as children in this
    // order, from top to bottom.
    const QList<QLabel*> labels = aboutForm().findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), std::size(lines));
    for (std::size_t k = 0; k < std::size(lines); ++k) {
        const QLabel& label = *labels[static_cast<int>(k)];
        EXPECT_EQ(label.text(), lines[k].text);
        EXPECT_EQ(label.geometry(), lines[k].geometry) << lines[k].text.toStdString();
        EXPECT_EQ(label.alignment(), Qt::AlignCenter);
        EXPECT_EQ(label.frameShadow(), QFrame::Sunken);
        // QFontInfo tells about the font really in use, which may differ from the one requested.
        EXPECT_EQ(QFontInfo(label.font()).fixedPitch(), lines[k].typewriter) << lines[k].text.toStdString();
        // A wider text would be cut off at the label's edges.
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
    }
    const QPushButton& ok = aboutForm().Button1();
    EXPECT_EQ(ok.text(), "ok");
    EXPECT_EQ(ok.geometry(), QRect(173, 73, 47, 17)) << "within its sunken cell";
    // To readers a dialog of the texts and its button, without an empty frame.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&aboutForm());
    EXPECT_EQ(box->role(), QAccessible::Dialog);
    QStringList children;
    // The order counts as well: a screen reader meets the texts from top to bottom and the button
    // last.
    for (int k = 0; k < box->childCount(); ++k) children << box->child(k)->text(QAccessible::Name);
    EXPECT_EQ(children,
              QStringList({"Vantor and Grusvald by:", " Vantor and Grusvald team ", "E-mail:vantorgrusvald@github.io",
                           "vantorgrusvald.github.io", "Version: 1.0.1", "ok"}));
    EXPECT_EQ(aboutForm().focusWidget(), &ok) << "the button a reader hears first";
}

TEST_F(SecondaryWindows, AboutBoxIsCentredOnTheMainWindowAndKeepsItDisabledUntilClosed) {
    const struct {
        QPoint mainPosition;
        std::function<void(TAboutForm&)> close;
    } showings[] = {
        {{289, 114}, [](TAboutForm& about) { QTest::mouseClick(&about.Button1(), Qt::LeftButton); }},
        {{10, 20}, [](TAboutForm& about) { about.windowHandle()->close(); }},
        {{500, 300}, [](TAboutForm& about) { QTest::mouseClick(&about.Button1(), Qt::LeftButton); }},
    };
    for (const auto& showing : showings) {
        form.move(showing.mainPosition);
        form.About1Click();
        // Frame geometries include the title bar and borders, so the windows are compared as they
        // appear on the screen.
        const QRect main = form.frameGeometry();
        // Centred, unless that would put a part of it off the screen.
        const QRect about = aboutForm().frameGeometry();
        const QRect available = form.screen()->availableGeometry();
        EXPECT_TRUE(available.contains(about));
        // The place the box would have if only centring mattered; whether it fits the screen
        // decides if centring can be demanded.
        const QRect centred(main.center() - QPoint(about.width() / 2, about.height() / 2), about.size());
        if (available.contains(centred)) {
            // The horizontal and vertical distances together may reach 4 pixels, which leaves room
            // for the rounding of odd sizes.
            EXPECT_LE((about.center() - main.center()).manhattanLength(), 4) << "off centre";
        }
        EXPECT_FALSE(form.isEnabled());
        EXPECT_TRUE(aboutForm().isEnabled());
        showing.close(aboutForm());
        EXPECT_FALSE(aboutForm().isVisible());
        EXPECT_TRUE(form.isEnabled());
    }
}

}  // namespace
}  // namespace vg::ui::test
