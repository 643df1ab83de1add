// Board pixels on screens of every density: whole device pixels per board pixel, logical sizes that hold
// them, pointer positions mapped back to the board pixel under them, and the board fitted into a canvas of any size.
#include <gtest/gtest.h>

#include "board/BoardScale.h"
#include "board/BoardView.h"

namespace vg::ui::test {
namespace {

TEST(BoardScale, EveryBoardPixelIsAWholeSquareOfDevicePixels) {
    const struct {
        int zoom;
        qreal ratio;
        int devicePixels;
        QSize logical;  // of the 5 by 5 board, 142 pixels a side
    } cases[] = {
        {1, 1.0, 1, {142, 142}},  {3, 1.0, 3, {426, 426}}, {4, 1.0, 4, {568, 568}},
        {1, 2.0, 2, {142, 142}},  {2, 2.0, 4, {284, 284}},  // whole ratios keep the logical size
        {1, 1.25, 1, {114, 114}},                           // 1.25 rounds down: 142 device pixels
        {2, 1.25, 3, {341, 341}},                           // 2.5 rounds up: 426 device pixels
        {1, 1.5, 2, {190, 190}},  {2, 1.5, 3, {284, 284}}, {3, 1.5, 5, {474, 474}},
        {1, 0.75, 1, {190, 190}},  // never less than one device pixel
    };
    for (const auto& c : cases) {
        const BoardView scale = ZoomView(c.zoom, c.ratio);
        EXPECT_EQ(scale.DevicePixels(), c.devicePixels) << c.zoom << " at " << c.ratio;
        const QSize logical = scale.ToLogical(QSize(142, 142));
        EXPECT_EQ(logical, c.logical) << c.zoom << " at " << c.ratio;
        // The logical size holds every device pixel, with less than one logical pixel to spare.
        EXPECT_GE(logical.width() * c.ratio, 142 * c.devicePixels);
        EXPECT_LT((logical.width() - 1) * c.ratio, 142 * c.devicePixels);
    }
}

TEST(BoardScale, PointerPositionsFallInTheBoardPixelBeneathThem) {
    const struct {
        int zoom;
        qreal ratio;
        QPointF logical;
        QPoint board;
    } cases[] = {
        {1, 1.0, {50.0, 42.9}, {50, 42}},
        {3, 1.0, {152.0, 131.0}, {50, 43}},  // the last logical pixel of board pixel 50 and of 43
        {3, 1.0, {153.0, 132.0}, {51, 44}},
        {1, 1.5, {2.0 / 1.5, 4.0 / 1.5}, {1, 2}},  // device pixels 2 and 4 start board pixels 1 and 2
        {1, 1.5, {1.99 / 1.5, 5.99 / 1.5}, {0, 2}},
        {2, 1.5, {20.0, 30.0}, {10, 15}},  // device 30 and 45, three device pixels per board pixel
        {2, 1.25, {2.0 / 1.25, 3.0 / 1.25}, {0, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomView(c.zoom, c.ratio).ToBoard(c.logical), c.board)
            << c.zoom << " at " << c.ratio << ": " << c.logical.x() << "," << c.logical.y();
    }
}

TEST(BoardScale, RepaintedAreaCoversEveryDevicePixelOfTheBoardArea) {
    const struct {
        int zoom;
        qreal ratio;
        QRect board;
        QRect logical;
    } cases[] = {
        {1, 1.0, {41, 41, 20, 20}, {41, 41, 20, 20}},
        {3, 1.0, {41, 41, 20, 20}, {123, 123, 60, 60}},
        {1, 1.5, {41, 41, 20, 20}, {54, 54, 28, 28}},  // device 82 to 121: logical 54.67 to 81.33
        {1, 1.5, {3, 0, 3, 1}, {4, 0, 4, 2}},          // device 6 to 11: logical 4 to 8 exactly
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomView(c.zoom, c.ratio).ToLogical(c.board), c.logical) << c.zoom << " at " << c.ratio;
    }
}

// A canvas of exactly the zoom's size shows the board as the zoom does: the same whole scale, nothing to centre.
TEST(BoardView, OnACanvasOfTheZoomsSizeIsTheZoomsScale) {
    for (const qreal ratio : {0.75, 1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
            for (const QSize board : {QSize(142, 142), QSize(142, 162), QSize(642, 662), QSize(182, 82)}) {
                const BoardView scale = ZoomView(zoom, ratio);
                const BoardView view = BoardView::Fit(board, scale.ToLogical(board), ratio, BoardFitting::WholePixels);
                const std::string what = std::to_string(zoom) + " at " + std::to_string(ratio);
                EXPECT_EQ(view.DevicePixels(), scale.DevicePixels()) << what;
                EXPECT_EQ(view.Offset(), QPoint(0, 0)) << what;
                const QRect cell(41, 41, 20, 20);
                EXPECT_EQ(view.ToLogical(cell), scale.ToLogical(cell)) << what;
                EXPECT_EQ(view.ToBoard(QPointF(53.5, 61.25)), scale.ToBoard(QPointF(53.5, 61.25))) << what;
            }
        }
    }
}

TEST(BoardView, FitsTheLargestScaleThatFitsAndCentresTheBoard) {
    const struct {
        QSize canvas;
        qreal ratio;
        BoardFitting fitting;
        qreal devicePixels;
        QPoint offset;
    } cases[] = {
        {{500, 340}, 1.0, BoardFitting::WholePixels, 2, {108, 28}},
        {{426, 300}, 1.0, BoardFitting::WholePixels, 2, {71, 8}},
        {{283, 283}, 1.0, BoardFitting::WholePixels, 1, {70, 70}},   // a pixel short of 2 at a whole ratio
        {{71, 100}, 1.0, BoardFitting::WholePixels, 0.5, {0, 14}},   // not even 1 fits: scaled down, all in sight
        {{500, 340}, 1.5, BoardFitting::WholePixels, 3, {162, 42}},  // 750 by 510 device pixels
        // At 1.5 the window manager's rounding leaves zoom 2's 284 and zoom 4's 568 a logical pixel short.
        {{283, 283}, 1.5, BoardFitting::WholePixels, 3, {0, 0}},
        {{567, 567}, 1.5, BoardFitting::WholePixels, 6, {0, 0}},
        {{566, 566}, 1.5, BoardFitting::WholePixels, 5, {69, 69}},  // two short: the step below
        {{355, 710}, 1.0, BoardFitting::AnyScale, 2.5, {0, 177}},
        {{213, 213}, 2.0, BoardFitting::AnyScale, 3, {0, 0}},
    };
    for (const auto& c : cases) {
        const BoardView view = BoardView::Fit(QSize(142, 142), c.canvas, c.ratio, c.fitting);
        EXPECT_DOUBLE_EQ(view.DevicePixels(), c.devicePixels) << c.canvas.width() << "x" << c.canvas.height();
        EXPECT_EQ(view.Offset(), c.offset) << c.canvas.width() << "x" << c.canvas.height();
    }
}

TEST(BoardView, PointerPositionsMapBackAtAFractionalScaleAndAnOffset) {
    const BoardView view(2.5, QPoint(10, 4), 1.0);
    const struct {
        QPointF logical;
        QPoint board;
    } cases[] = {
        {{10.0, 4.0}, {0, 0}},   // the board's first device pixel
        {{9.9, 3.0}, {-1, -1}},  // the margin before it
        {{12.4, 6.4}, {0, 0}},   // still inside the first board pixel, 2.5 device pixels wide
        {{12.5, 6.5}, {1, 1}},   // the second begins half way through a device pixel
        {{10.0 + 2.5 * 61, 4.0 + 2.5 * 81}, {61, 81}},
    };
    for (const auto& c : cases) EXPECT_EQ(view.ToBoard(c.logical), c.board) << c.logical.x() << "," << c.logical.y();
    EXPECT_EQ(view.ToLogical(QRect(1, 1, 2, 2)), QRect(12, 6, 6, 6));  // device 12.5 to 17.5, rounded outwards
}

}  // namespace
}  // namespace vg::ui::test
