// The sliding move: its frames as they reach the screen, the path of the sprite, and the pace of the frames on
// the clock at each speed.
#include <gtest/gtest.h>

#include <QSettings>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <utility>
#include <vector>

#include "MainFormFixture.h"
#include "ManualFrameClock.h"
#include "WorkedExample.h"
#include "board/FrameDelay.h"
#include "board/SpriteSlide.h"
#include "model/PieceScans.h"
#include "settings/AppSettings.h"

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

TEST(FrameDelay, EachPauseEndsAtItsFramesShareOfTheSlideFromItsStart) {
    using std::chrono::milliseconds;
    const FrameDelay::Time start{milliseconds(1000)};
    const FrameDelay delay(start, milliseconds(210), 21);
    EXPECT_EQ(delay.EndOf(0), start + milliseconds(10));
    EXPECT_EQ(delay.EndOf(9), start + milliseconds(100));
    EXPECT_EQ(delay.EndOf(20), start + milliseconds(210));
}

TEST(SteadyFrameClock, CallsFromTheEventLoopOnceTheDeadlineHasPassed) {
    SteadyFrameClock clock;
    const FrameClock::Time deadline = clock.Now() + std::chrono::milliseconds(15);
    std::optional<FrameClock::Time> calledAt;
    clock.At(deadline, [&] { calledAt = clock.Now(); });
    EXPECT_FALSE(calledAt) << "nothing waits: the call comes from the event loop";
    QTRY_VERIFY(calledAt.has_value());
    EXPECT_GE(*calledAt, deadline);
}

// The window on a clock of the test's own: frames are counted in clock time, and no test waits in real time.
class Pacing : public MainFormTest {
protected:
    Pacing() {
        auto owned = std::make_unique<ManualFrameClock>();
        clock = owned.get();
        form.SetFrameClock(std::move(owned));
        open("corridor.lbr");  // hero at (4, 3); a step left leaves the monster where it is
    }
    ManualFrameClock* clock;
};

struct SpeedCase {
    const char* name;
    AnimationSpeed speed;
    std::chrono::milliseconds slideTime;
    friend void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }
};

class PacingAtEachSpeed : public Pacing, public testing::WithParamInterface<SpeedCase> {};

// However long drawing takes (here a millisecond a frame), the slide keeps its time: the pauses are
// measured from its start.
TEST_P(PacingAtEachSpeed, FramesComeInOrderEachAtItsShareOfTheSlideTime) {
    const SpeedCase& c = GetParam();
    form.View1().AnimationItem(c.speed).trigger();
    const FrameClock::Time start = clock->Now();
    const std::chrono::nanoseconds slideTime = c.slideTime;
    // Nanoseconds since the move began, for messages that read.
    const auto since = [start](FrameClock::Time time) { return (time - start).count(); };
    std::vector<FrameClock::Time> shownAt;
    std::vector<QRect> sprites;
    form.SetFrameHook([&](const QImage& frame) {
        shownAt.push_back(clock->Now());
        sprites.push_back(BoundsOf(frame, Green));
        clock->Advance(std::chrono::milliseconds(1));
    });
    form.FormKeyDown(Key::Left);  // the hero's slide, then the monster's two
    ASSERT_EQ(shownAt.size(), 3u * 21u);
    for (int k = 0; k < 21; ++k) {
        EXPECT_EQ(sprites[k], QRect(63 - k, 83, 16, 16)) << "frame " << k;
        EXPECT_EQ(since(shownAt[k]), (slideTime * k / 21).count()) << "frame " << k;
    }
    EXPECT_EQ(since(shownAt[21]), slideTime.count()) << "the monster's slide begins as the hero's ends";
    EXPECT_EQ(since(clock->Now()), 3 * slideTime.count()) << "each slide lasts its time, drawing included";
}

INSTANTIATE_TEST_SUITE_P(Speeds, PacingAtEachSpeed,
                         testing::Values(SpeedCase{"Slow", AnimationSpeed::Slow, std::chrono::milliseconds(150)},
                                         SpeedCase{"Normal", AnimationSpeed::Normal, std::chrono::milliseconds(75)},
                                         SpeedCase{"Fast", AnimationSpeed::Fast, std::chrono::milliseconds(40)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pacing, InstantDrawsNoSlideOnlyTheCellsBeforeAndAfter) {
    form.View1().AnimationItem(AnimationSpeed::Instant).trigger();
    int frames = 0;
    form.SetFrameHook([&](const QImage&) { ++frames; });
    form.FormKeyDown(Key::Left);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(clock->deadlines.empty());
    EXPECT_EQ(image().copy(41, 81, 20, 20), BoardPictures().ImT);
    EXPECT_EQ(image().copy(61, 81, 20, 20), BoardPictures().ImField);
    EXPECT_EQ(game().Play().History().Letters(), "L");
}

// A clock that notes where the board shows the hero after each call it runs.
class WatchingClock : public ManualFrameClock {
public:
    explicit WatchingClock(const BoardPresenter& board) : board_(board) {}
    void At(Time deadline, std::function<void()> tick) override {
        ManualFrameClock::At(deadline, [this, tick = std::move(tick)] {
            tick();
            heroes.push_back(FindLast(board_.Shown(), board_.ShownDims(), CellHero, ScanArea::WholeGrid));
        });
    }
    std::vector<std::optional<Cell>> heroes;

private:
    const BoardPresenter& board_;
};

TEST_F(MainFormTest, AnInstantReplayShowsEveryMoveAPaceApart) {
    auto owned = std::make_unique<WatchingClock>(form.Presenter());
    WatchingClock& clock = *owned;
    form.SetFrameClock(std::move(owned));
    form.View1().AnimationItem(AnimationSpeed::Instant).trigger();
    script.openNames.push_back(vg::test::WorkedExamplePath());
    form.Open1Click();
    form.ShowSolution1Click();  // UUURUU from (5, 1)
    // Each pause ends before its move, with the one before it on the board.
    EXPECT_EQ(clock.heroes, (std::vector<std::optional<Cell>>{Cell{5, 1}, Cell{4, 1}, Cell{3, 1}, Cell{2, 1},
                                                              Cell{2, 2}, Cell{1, 2}}));
    EXPECT_EQ(FindLast(form.Presenter().Shown(), form.Presenter().ShownDims(), CellHero, ScanArea::WholeGrid),
              (Cell{0, 2}));
    ASSERT_EQ(clock.deadlines.size(), 6u);
    for (std::size_t move = 1; move < clock.deadlines.size(); ++move) {
        EXPECT_EQ(clock.deadlines[move] - clock.deadlines[move - 1], std::chrono::milliseconds(60)) << move;
    }
    EXPECT_EQ(game().Play().Mode(), ModeExit);
}

TEST_F(Pacing, TheSpeedChosenIsRememberedForTheNextStart) {
    EXPECT_TRUE(form.View1().AnimationItem(AnimationSpeed::Normal).isChecked()) << "the speed of a first start";
    form.View1().AnimationItem(AnimationSpeed::Fast).trigger();
    form.JourneyState().Settings().Flush();
    EXPECT_EQ(QSettings(AppSettingsPath(), QSettings::IniFormat).value("view/animation").toString(), "fast");
    TMainForm next(std::make_unique<ScriptedDialogs>(script));
    EXPECT_EQ(next.View1().Animation(), AnimationSpeed::Fast);
    EXPECT_TRUE(next.View1().AnimationItem(AnimationSpeed::Fast).isChecked());
}

}  // namespace
}  // namespace vg::ui::test
