// The board as the screen shows it, played from the game's outcomes: whole, cell by cell, and pieces sliding on the
// frame clock at the chosen speed, one step after another. It keeps what is shown, so that a slide drawn after the
// game has moved on draws the position of its own moment.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "board/AnimationSpeed.h"
#include "board/BoardCanvas.h"
#include "board/BoardPainter.h"
#include "commands/FrameClock.h"
#include "model/Geometry.h"
#include "model/Lattice.h"

namespace vg::ui {

class BoardPresenter {
public:
    // `speed` gives the speed chosen when a slide begins; `shown` shows what the painter has drawn since the last call.
    BoardPresenter(BoardPainter& painter, BoardCanvas& canvas, std::function<AnimationSpeed()> speed,
                   std::function<void()> shown);

    const Lattice& Shown() const { return board_; }
    Dimensions ShownDims() const { return dims_; }

    // The whole board from now on, painted afresh.
    void ShowBoard(const Lattice& board, Dimensions dims, bool editing);
    // The board as it is shown, painted again (another theme, scale or size).
    void Repaint();
    void ShowCell(Cell cell, std::int32_t content);
    void ShowSlot(LatticePos slot, std::int32_t content);
    // `piece` slides from `from` to its neighbour `to`; `done` is called once it stands there. Without a slide
    // (Instant) it moves at once and `done` is called before this returns.
    void Slide(Piece piece, Cell from, Cell to, std::function<void()> done);
    bool Sliding() const { return sliding_; }
    AnimationSpeed Speed() const { return speed_(); }

    // Called with the backing image after each frame of a slide has reached the screen.
    void SetFrameHook(std::function<void(const QImage&)> hook) { frameHook_ = std::move(hook); }
    // The clock that paces the frames: the monotonic one, unless a test keeps time itself.
    void SetClock(std::unique_ptr<FrameClock> clock) { clock_ = std::move(clock); }
    FrameClock& Clock() { return *clock_; }

private:
    struct Motion;
    void DrawFrame(std::shared_ptr<const Motion> slide, int frame);
    void Land(const Motion& slide);

    BoardPainter& painter_;
    BoardCanvas& canvas_;
    std::function<AnimationSpeed()> speed_;
    std::function<void()> shown_;
    std::function<void(const QImage&)> frameHook_;
    std::unique_ptr<FrameClock> clock_ = std::make_unique<SteadyFrameClock>();
    Lattice board_{};
    Dimensions dims_{};
    bool sliding_ = false;
};

}  // namespace vg::ui
