// The sliding move: its frames as they reach the screen, the path of the sprite, and the busy wait.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <utility>
#include <vector>

#include "MainFormFixture.h"
#include "board/FrameDelay.h"
#include "board/SpriteSlide.h"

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

// Posts the key presses to the window, as the platform delivers them.
void PostKeys(QWidget& window, const std::vector<std::pair<Qt::Key, bool>>& keys) {
    for (const auto& [key, autoRepeat] : keys) {
        QCoreApplication::postEvent(&window,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat));
    }
}

// The window handles events between frames, yet input that arrives during a move still
// waits for it and is handled after it, in order.
TEST_F(Animation, InputMadeDuringAMoveIsHandledAfterItInOrder) {
    std::vector<int> movesAtFrame;
    form.SetFrameHook([&](const QImage&) {
        if (movesAtFrame.empty()) PostKeys(form, {{Qt::Key_Left, false}, {Qt::Key_Right, false}});
        movesAtFrame.push_back(game().Play().History().CountMoves());
    });
    form.FormKeyDown(Key::Left);
    ASSERT_GE(movesAtFrame.size(), 63u);  // three moves of the hero
    for (int k = 0; k < 21; ++k) EXPECT_EQ(movesAtFrame[k], 1) << "frame " << k << " of the first move";
    EXPECT_EQ(game().Play().History().Letters(), "LLR");
    EXPECT_EQ(At(game().Play().Board(), Cell{4, 2}), CellHero);
}

// A held key stops when it is released; only its auto-repeats that arrive during a move are
// dropped, not the real presses among them.
TEST_F(Animation, AutoRepeatedKeysArrivingDuringAMoveAreDropped) {
    bool posted = false;
    form.SetFrameHook([&](const QImage&) {
        if (std::exchange(posted, true)) return;
        PostKeys(form, {{Qt::Key_Left, true}, {Qt::Key_Left, true}, {Qt::Key_Right, false}, {Qt::Key_Left, true}});
    });
    PostKeys(form, {{Qt::Key_Left, true}});  // a repeat that finds the window idle is a step
    QCoreApplication::processEvents();
    EXPECT_EQ(game().Play().History().Letters(), "LR");
    EXPECT_EQ(At(game().Play().Board(), Cell{4, 3}), CellHero);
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
