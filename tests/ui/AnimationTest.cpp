// The sliding move: its frames as they reach the screen, the path of the sprite, and the busy wait.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <utility>
#include <vector>

#include "FrameDelay.h"
#include "MainFormFixture.h"
#include "SpriteSlide.h"

namespace vg::ui::test {
namespace {

// The smallest rectangle holding every pixel of that colour.
QRect BoundsOf(const QImage& image, QRgb colour) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) == colour) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

class Animation : public MainFormTest {
protected:
    Animation() {
        form.SetFrameHook([this](const QImage& frame) { frames.push_back(frame.copy()); });
        open("corridor.lbr");  // hero at (4, 3), monster at (1, 5)
    }
    std::vector<QImage> frames;
};

TEST_F(Animation, HeroMovingLeftShowsTwentyOneFramesOnePixelApart) {
    form.FormKeyDown(Key::Left);
    ASSERT_GE(frames.size(), 21u);
    for (int k = 0; k < 21; ++k) {
        // The hero's picture is off the board while it slides: the only green is the sprite's disc.
        EXPECT_EQ(BoundsOf(frames[k], Green), QRect(63 - k, 83, 16, 16)) << "frame " << k;
    }
    EXPECT_EQ(image().copy(41, 61 + 20, 20, 20), BoardPictures().ImT);
    EXPECT_EQ(image().copy(61, 81, 20, 20), BoardPictures().ImField);
}

TEST_F(Animation, MonsterAnswerSlidesTooAndUndoDrawsNoFrames) {
    form.FormKeyDown(Key::Space);  // a pass moves only the monster, two steps to the left
    EXPECT_EQ(frames.size(), 42u);
    frames.clear();
    form.FormKeyDown(Key::Backspace);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(At(game().Play().Board(), Cell{1, 5}), CellMonster);
}

TEST_F(Animation, InputMadeDuringAMoveIsHandledAfterIt) {
    bool posted = false;
    form.SetFrameHook([&](const QImage&) {
        if (std::exchange(posted, true)) return;
        QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
    });
    form.FormKeyDown(Key::Left);
    EXPECT_EQ(game().Play().History().CountMoves(), 1);  // the frames did not run the event loop
    QCoreApplication::processEvents();
    EXPECT_EQ(game().Play().History().CountMoves(), 2);
    EXPECT_EQ(At(game().Play().Board(), Cell{4, 1}), CellHero);
}

TEST(SlideCorners, RunAlongTheAxisOfTheMove) {
    struct Case {
        Cell from;
        Cell to;
        QPoint first;
        QPoint last;
    };
    const Case cases[] = {
        {{4, 3}, {4, 2}, {63, 83}, {43, 83}},
        {{4, 3}, {4, 4}, {63, 83}, {83, 83}},
        {{2, 3}, {3, 3}, {63, 43}, {63, 63}},
        {{2, 3}, {1, 3}, {63, 43}, {63, 23}},
    };
    for (const Case& c : cases) {
        const std::vector<QPoint> corners = SlideCorners(c.from, c.to);
        ASSERT_EQ(corners.size(), 21u);
        EXPECT_EQ(corners.front(), c.first);
        EXPECT_EQ(corners.back(), c.last);
        EXPECT_EQ((corners[1] - corners[0]).manhattanLength(), 1);
    }
}

TEST(FrameDelay, EndsAfterTheRoundedAdditions) { EXPECT_EQ(FrameDelay(), 596718); }

}  // namespace
}  // namespace vg::ui::test
