// The window kept on its screen's available area: moved up and left just enough, never past its top-left.
#include <gtest/gtest.h>

#include <QScreen>

#include "MainFormFixture.h"
#include "window/WindowPlacement.h"

namespace vg::ui::test {
namespace {

TEST(WindowPlacement, FrameMovesJustEnoughToLieInsideTheAvailableArea) {
    const QRect laptop(0, 0, 1366, 768);
    const QRect belowAPanel(0, 27, 1366, 741);
    const struct {
        const char* what;
        QRect frame;
        QRect available;
        QPoint expected;
    } cases[] = {
        {"fits", {289, 114, 646, 210}, laptop, {289, 114}},
        {"fills the area exactly", {0, 0, 1366, 768}, laptop, {0, 0}},
        {"runs off the bottom", {289, 114, 646, 706}, laptop, {289, 62}},
        {"runs off the right", {900, 114, 646, 210}, laptop, {720, 114}},
        {"runs off both", {900, 300, 646, 706}, laptop, {720, 62}},
        {"taller than the area", {289, 114, 646, 900}, laptop, {289, 0}},
        {"above the area", {289, 10, 646, 210}, belowAPanel, {289, 27}},
        {"on a second screen", {1500, 700, 646, 706}, QRect(1366, 0, 1920, 1080), {1500, 374}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeptInside(c.frame, c.available), c.expected) << c.what;
}

class KeptOnScreen : public MainFormTest {
protected:
    KeptOnScreen() { form.show(); }
};

TEST_F(KeptOnScreen, WindowThatGrowsPastTheScreenEdgeStaysInside) {
    const QRect available = form.screen()->availableGeometry();
    form.move(289, 114);
    throughDoor([&] { return game().StartNewLabyrinth(30, 30); });  // Edit mode: the largest window
    const QRect frame = form.frameGeometry();
    ASSERT_LE(frame.height(), available.height());
    EXPECT_TRUE(available.contains(frame));
    // Each edge stays where it was unless it had to move to the far edge of the area.
    EXPECT_TRUE(frame.left() == 289 || frame.right() == available.right()) << frame.left();
    EXPECT_TRUE(frame.top() == 114 || frame.bottom() == available.bottom()) << frame.top();

    form.move(available.right() - 50, available.bottom() - 50);  // the player drags it nearly off the screen
    throughDoor([&] { return game().RedrawBoard(); });
    EXPECT_TRUE(available.contains(form.frameGeometry()));
}

}  // namespace
}  // namespace vg::ui::test
