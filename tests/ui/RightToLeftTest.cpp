// Under a right-to-left language (here Qt's -reverse, as the layout direction) the window's chrome changes sides: the
// status panels run from the right, the dialogs' controls mirror and all stay inside their windows; the board is
// drawn as it is in any language.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

#include "MainFormFixture.h"
#include "WorkedExample.h"
#include "journey/Journey.h"
#include "language/ElidingLabel.h"

namespace vg::ui::test {
namespace {

class RightToLeft : public MainFormTest {
protected:
    RightToLeft() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        script.openNames.push_back(vg::test::WorkedExamplePath());
        form.Open1Click();
        leftToRightBoard = form.Canvas().grab().toImage();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QCoreApplication::processEvents();
    }
    ~RightToLeft() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    // Every control on show lies across inside its window (the size dialog's group box starts above its top, as
    // the original's did); what a scroll area holds scrolls.
    static QStringList OutsideTheirWindow(QWidget& window) {
        QStringList outside;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (control->window() != &window || !control->isVisible() || Scrolled(*control)) continue;
            const QRect place(control->mapTo(&window, QPoint()), control->size());
            if (place.left() < 0 || place.right() >= window.width()) {
                outside << QStringLiteral("%1 %2").arg(control->metaObject()->className(), control->accessibleName());
            }
        }
        return outside;
    }

    static bool Scrolled(const QWidget& control) {
        for (const QWidget* parent = control.parentWidget(); parent; parent = parent->parentWidget()) {
            const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            if (area && area->viewport() == parent) return true;
        }
        return false;
    }

    QImage leftToRightBoard;
};

TEST_F(RightToLeft, TheStatusPanelsRunFromTheRightAndTheBoardIsNotMirrored) {
    const QList<ElidingLabel*> panels = form.StatusBar1().findChildren<ElidingLabel*>();
    ASSERT_FALSE(panels.isEmpty());
    EXPECT_EQ(panels.first()->geometry().right(), form.StatusBar1().width() - 1);
    EXPECT_LT(panels.last()->geometry().left(), panels.first()->geometry().left());
    EXPECT_EQ(form.Canvas().grab().toImage(), leftToRightBoard);
}

TEST_F(RightToLeft, EveryDialogsControlsStayInsideItAndTheFixedOnesChangeSides) {
    form.About1Click();
    TAboutForm& about = form.AboutForm();
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(about.Button1().geometry(), QRect(1, 73, 47, 17)) << "ok on the left";
    EXPECT_EQ(OutsideTheirWindow(about).join(' ').toStdString(), "");
    about.Button1Click();

    form.Size1Click();
    ASSERT_TRUE(form.SizeForm().isVisible());
    EXPECT_LT(form.SizeForm().Button2().x(), form.SizeForm().Button1().x()) << "Cancel left of Ok";
    EXPECT_EQ(OutsideTheirWindow(form.SizeForm()).join(' ').toStdString(), "");
    form.SizeForm().close();

    for (QWidget* dialog : std::initializer_list<QWidget*>{&form.RandomForm(), &form.JourneyState().HowToPlayBox(),
                                                           &form.JourneyState().Levels()}) {
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(OutsideTheirWindow(*dialog).join(' ').toStdString(), "") << dialog->metaObject()->className();
        dialog->close();
    }
}

}  // namespace
}  // namespace vg::ui::test
