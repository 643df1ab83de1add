// View › Warn When the Way Out Is Lost: off at first, remembered, and once on, the note after a losing move, which the
// screen reader hears once; the lost positions come from a thread of their own and no move waits for them.
#include <gtest/gtest.h>

#include <QAccessibleEvent>
#include <QTest>

#include "JourneyFixture.h"
#include "WorkedExample.h"
#include "solver/EscapeFromHere.h"

namespace vg::ui::test {
namespace {

class LostWayWarningTest : public JourneyTest {
protected:
    QAction& item() { return form->LostWay().Item(); }
    // Opened, with its lost positions found and handed to the game.
    void openWorkedExample() {
        open(QString::fromStdString(vg::test::WorkedExamplePath()));
        QTRY_VERIFY(!form->LostWay().Searching() && !game().NeedsLostPositions());
    }
    bool trapped() {
        return FindEscapeFromHere(game().Play().StoredBoard(), game().Play().Board(), game().Play().Dims()).state ==
               EscapeState::Trapped;
    }
    // A key whose move leaves the hero uncaught with no escape, from the start.
    std::optional<Qt::Key> losingKey() {
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space}) {
            keys({Qt::Key_Return});
            keys({key});
            if (game().Play().Mode() == ModePlay && game().Play().History().CountMoves() == 1 && trapped()) {
                keys({Qt::Key_Return});
                return key;
            }
        }
        keys({Qt::Key_Return});
        return std::nullopt;
    }
};

const QString Warning = QStringLiteral("No way out from here any more: Ctrl+Z takes the move back");

TEST_F(LostWayWarningTest, TheItemComesAfterTheViewMenusOwnItemsOffAtFirstAndIsRemembered) {
    const QList<QAction*> actions = form->View1().Menu().actions();
    EXPECT_GT(actions.indexOf(&item()), actions.indexOf(&form->View1().ReopenLastItem()))
        << "after the items that were there";
    EXPECT_TRUE(item().isCheckable());
    EXPECT_FALSE(item().isChecked());
    item().trigger();
    Start();
    EXPECT_TRUE(item().isChecked());
}

TEST_F(LostWayWarningTest, ALosingMoveIsWarnedOfAndAGoodOneIsNot) {
    item().trigger();
    openWorkedExample();
    const std::optional<Qt::Key> losing = losingKey();
    ASSERT_TRUE(losing) << "the worked example has a losing first move";

    std::vector<QString> said;
    form->Speech().SetEventSink(
        [&said](QAccessibleEvent& event) { said.push_back(event.accessibleInterface()->text(QAccessible::Name)); });
    keys({Qt::Key_Up});  // the worked example's first escaping move
    ASSERT_FALSE(trapped());
    EXPECT_NE(notice(), Warning);
    keys({Qt::Key_Return});
    said.clear();
    keys({*losing});
    EXPECT_EQ(notice(), Warning);
    ASSERT_EQ(said.size(), 1u) << "one saying for the move";
    EXPECT_EQ(said.back().count(Warning), 1) << said.back().toStdString();
}

TEST_F(LostWayWarningTest, OffNothingIsSearchedForAndNothingWarned) {
    openWorkedExample();
    EXPECT_FALSE(form->LostWay().Searching());
    item().trigger();
    QTRY_VERIFY(!form->LostWay().Searching() && !game().NeedsLostPositions());
    const std::optional<Qt::Key> losing = losingKey();
    ASSERT_TRUE(losing);
    item().trigger();
    keys({*losing});
    EXPECT_NE(notice(), Warning);
}

}  // namespace
}  // namespace vg::ui::test
