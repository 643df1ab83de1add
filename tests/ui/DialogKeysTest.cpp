// The About box and the size dialog answer Enter and Escape wherever their focus is, and the size dialog
// starts with the focus on Rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "MainFormFixture.h"
#include "dialogs/FocusRing.h"

namespace vg::ui::test {
namespace {

// Opens the About box and the size dialog from the main form and checks what keys do to them. Keys
// are sent to the widget that has the dialog's focus, so a test settles the focus first, types,
// and then looks at whether the dialog is gone, whether the form is enabled again and, for the
// size dialog, which board results. Steps close the dialog they opened, by a key or by its Cancel
// button.
class DialogKeys : public MainFormTest {
protected:
    DialogKeys() { form.show(); }
    TSizeForm& sizeForm() { return form.SizeForm(); }
    TAboutForm& aboutForm() { return form.AboutForm(); }
    // What the window system does: the key goes to the focus widget of the dialog.
    void typeInto(QWidget& window, Qt::Key key) {
        // focusWidget() is null when nothing in the window has taken the focus; the window itself
        // then gets the key.
        QWidget* focus = window.focusWidget();
        QTest::keyClick(focus ? focus : &window, key);
    }
};

TEST_F(DialogKeys, AboutBoxClosesWithEnterAndEscape) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        form.About1Click();
        ASSERT_TRUE(aboutForm().isVisible());
        typeInto(aboutForm(), key);
        EXPECT_FALSE(aboutForm().isVisible()) << QTest::toString(key);
        EXPECT_TRUE(form.isEnabled()) << QTest::toString(key);
    }
}

TEST_F(DialogKeys, SizeDialogStartsOnRowsSoTheFirstUpStepsThem) {
    // Rows must read 6 on both rounds, so a showing has to start from 5 again and not from the 6
    // left by the cancelled one.
    for (int showing = 0; showing < 2; ++showing) {
        form.Size1Click();
        EXPECT_EQ(sizeForm().focusWidget(), &sizeForm().CSR());
        typeInto(sizeForm(), Qt::Key_Up);
        EXPECT_EQ(sizeForm().CSR().value(), 6);
        EXPECT_EQ(sizeForm().CSC().value(), 5);
        sizeForm().Button2().setFocus();  // left elsewhere; the next showing starts on Rows again
        sizeForm().Button2Click();
    }
}

TEST_F(DialogKeys, SizeDialogTakesEnterAsOkAndEscapeAsCancel) {
    const struct {
        const char* what;
        Qt::Key key;
        std::function<QWidget&(TSizeForm&)> focus;
        bool ok;
    } cases[] = {
        {"Return on Rows", Qt::Key_Return, [](TSizeForm& f) -> QWidget& { return f.CSR(); }, true},
        {"keypad Enter on Columns", Qt::Key_Enter, [](TSizeForm& f) -> QWidget& { return f.CSC(); }, true},
        {"Return on Cancel", Qt::Key_Return, [](TSizeForm& f) -> QWidget& { return f.Button2(); }, true},
        {"Escape on Rows", Qt::Key_Escape, [](TSizeForm& f) -> QWidget& { return f.CSR(); }, false},
        {"Escape on Ok", Qt::Key_Escape, [](TSizeForm& f) -> QWidget& { return f.Button1(); }, false},
    };
    for (const auto& c : cases) {
        // An accepted case leaves a new board in Edit mode, so the file is opened again to start
        // from 7 by 7 in Play mode.
        open("corridor.lbr");
        form.Size1Click();
        sizeForm().CSR().setValue(9);
        c.focus(sizeForm()).setFocus();
        typeInto(sizeForm(), c.key);
        EXPECT_FALSE(sizeForm().isVisible()) << c.what;
        EXPECT_TRUE(form.isEnabled()) << c.what;
        // Dims counts two more than the dialog in both directions: 9 rows by 5 columns give 11 by
        // 7. A cancelled case keeps the corridor's own 7 by 7.
        EXPECT_EQ(game().Play().Dims(), c.ok ? (Dimensions{11, 7}) : (Dimensions{7, 7})) << c.what;
        EXPECT_EQ(game().Play().Mode(), c.ok ? ModeEdit : ModePlay) << c.what;
    }
}

TEST_F(DialogKeys, TheControlWithTheFocusWearsARingInTheHighlightColourThatGoesWithTheFocus) {
    form.Size1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sizeForm()));
    // Samples the middle of the left, right and top edges; one pixel of another colour means no
    // ring.
    const auto ringOn = [](QWidget& control) {
        const QImage drawn = control.grab().toImage();
        const QRgb highlight = control.palette().color(QPalette::Highlight).rgb();
        const QPoint edges[] = {
            {0, drawn.height() / 2}, {drawn.width() - 1, drawn.height() / 2}, {drawn.width() / 2, 0}};
        for (const QPoint edge : edges) {
            if ((drawn.pixel(edge) | 0xFF000000u) != highlight) return false;
        }
        return true;
    };
    for (QWidget* control : std::initializer_list<QWidget*>{&sizeForm().CSR(), &sizeForm().Button2()}) {
        control->setFocus();
        EXPECT_EQ(sizeForm().findChild<FocusRing*>()->Around(), control);
        EXPECT_TRUE(ringOn(*control)) << control->metaObject()->className();
    }
    EXPECT_FALSE(ringOn(sizeForm().CSR())) << "the ring goes with the focus";
    sizeForm().Button2Click();
}

}  // namespace
}  // namespace vg::ui::test
