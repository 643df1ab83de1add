// The board shown as outcomes come: a slide is one frame per pixel on the frame clock, each drawn from what is shown.
#include "board/BoardPresenter.h"

#include <utility>
#include <vector>

#include "board/FrameDelay.h"
#include "board/SpriteSlide.h"

namespace vg::ui {

// Plays moves on its own copy of the board, which is changed first and then painted from. Slide
// empties the starting cell and hands a Motion to DrawFrame, which books the next frame on the
// clock until Land puts the piece into its target cell and calls done. The Motion is shared and
// constant, so each booked callback keeps it alive.
struct BoardPresenter::Motion {
    Piece piece;
    Cell from;
    Cell to;
    std::vector<QPoint> corners;
    FrameDelay delay;
    std::function<void()> done;
};

BoardPresenter::BoardPresenter(BoardPainter& painter, BoardCanvas& canvas, std::function<AnimationSpeed()> speed,
                               std::function<void()> shown)
    : painter_(painter), canvas_(canvas), speed_(std::move(speed)), shown_(std::move(shown)) {}

void BoardPresenter::ShowBoard(const Lattice& board, Dimensions dims, bool editing) {
    board_ = board;
    dims_ = dims;
    // Goes before the painting, since how a hero or monster looks depends on it.
    painter_.SetEditing(editing);
    Repaint();
}

void BoardPresenter::Repaint() { painter_.PaintBoard(board_, dims_); }

void BoardPresenter::ShowCell(Cell cell, std::int32_t content) {
    At(board_, cell) = content;
    painter_.RedrawCell(board_, cell);
    shown_();
}

void BoardPresenter::ShowSlot(LatticePos slot, std::int32_t content) {
    At(board_, slot) = content;
    painter_.RedrawWallSlot(board_, slot);
    shown_();
}

void BoardPresenter::Slide(Piece piece, Cell from, Cell to, std::function<void()> done) {
    // Until Land the piece is in neither cell, so the frames do not draw it a second time at its
    // start.
    At(board_, from) = CellEmpty;
    painter_.RedrawCell(board_, from);
    shown_();
    const auto slideTime = SlideTime(speed_());
    std::vector<QPoint> corners = SlideCorners(from, to);
    // Counted before the corners are moved into the Motion.
    const int frames = static_cast<int>(corners.size());
    auto slide = std::make_shared<const Motion>(
        Motion{piece, from, to, std::move(corners), FrameDelay(clock_->Now(), slideTime, frames), std::move(done)});
    if (slideTime.count() == 0) return Land(*slide);
    sliding_ = true;
    DrawFrame(std::move(slide), 0);
}

void BoardPresenter::DrawFrame(std::shared_ptr<const Motion> slide, int frame) {
    // Redrawing both cells wipes the sprite of the frame before.
    painter_.RedrawCell(board_, slide->from);
    painter_.RedrawCell(board_, slide->to);
    painter_.DrawSprite(slide->piece, slide->corners[static_cast<std::size_t>(frame)]);
    canvas_.ShowNow(painter_.TakeDirty());
    if (frameHook_) frameHook_(canvas_.Image());
    const bool last = frame + 1 == static_cast<int>(slide->corners.size());
    clock_->At(slide->delay.EndOf(frame), [this, slide, frame, last] {
        if (last) {
            // Cleared before Land, because done may begin the next slide, whose flag would
            // otherwise be lost.
            sliding_ = false;
            return Land(*slide);
        }
        DrawFrame(slide, frame + 1);
    });
}

void BoardPresenter::Land(const Motion& slide) {
    At(board_, slide.to) = slide.piece == Piece::Hero ? CellHero : CellMonster;
    painter_.RedrawCell(board_, slide.to);
    shown_();
    slide.done();
}

}  // namespace vg::ui
