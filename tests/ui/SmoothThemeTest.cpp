// The Smooth theme: drawn at any scale without a pixel outside the board, the pieces inside their cells and the
// sliding piece in the theme's own figure, presses mapped back at a fractional scale, light or dark after the
// palette, and Classic's pixels back exactly when it is chosen again.
#include <gtest/gtest.h>

#include <QSettings>

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QTest>
#include <cmath>

#include "MainFormFixture.h"
#include "ManualFrameClock.h"
#include "board/SmoothTheme.h"
#include "settings/AppSettings.h"

namespace vg::ui::test {
namespace {

// Every pixel of exactly that colour, as a bounding rectangle.
QRect BoundsOf(const QImage& image, const QColor& colour) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) == colour.rgb()) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

class Smooth : public MainFormTest {
protected:
    Smooth() {
        form.SetFrameClock(std::make_unique<ManualFrameClock>());
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        open("corridor.lbr");  // hero at (4, 3), monster at (1, 5), exit at (0, 1); walls above (2, 1) to (2, 3)
        form.View1().ThemeItem(ThemeName::Smooth).trigger();
    }
    QImage screen() { return form.Canvas().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // A board rectangle on the screen, in device pixels, rounded inwards.
    QRect onScreen(QRect board) {
        const BoardView view = form.Canvas().Scale();
        const qreal s = view.DevicePixels();
        const QPoint o = view.Offset();
        return QRect(QPoint(static_cast<int>(std::ceil(o.x() + board.left() * s)),
                            static_cast<int>(std::ceil(o.y() + board.top() * s))),
                     QPoint(static_cast<int>(std::floor(o.x() + (board.right() + 1) * s)) - 1,
                            static_cast<int>(std::floor(o.y() + (board.bottom() + 1) * s)) - 1));
    }
    QRect cellOnScreen(Cell cell) { return onScreen(QRect(20 * cell.col + 1, 20 * cell.row + 1, 20, 20)); }
    // The logical position of a board pixel's centre.
    QPoint logicalOf(QPoint board) {
        const BoardView view = form.Canvas().Scale();
        const QPointF device = QPointF(view.Offset()) + (QPointF(board) + QPointF(0.5, 0.5)) * view.DevicePixels();
        return (device / form.devicePixelRatioF()).toPoint();
    }
    const SmoothColours& colours() { return LightColours(); }
};

TEST_F(Smooth, AtEveryScaleNothingIsDrawnOutsideTheBoardAndThePiecesKeepToTheirCells) {
    for (const qreal scale : {1.0, 1.5, 3.0}) {
        resizeCanvasTo(QSize(static_cast<int>(142 * scale), static_cast<int>(142 * scale)) + QSize(40, 0));
        ASSERT_DOUBLE_EQ(form.Canvas().Scale().DevicePixels(), scale);
        const QImage shown = screen();
        const QRect board = onScreen(QRect(0, 0, 142, 142));
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (board.adjusted(-1, -1, 1, 1).contains(x, y)) continue;
                ASSERT_EQ(shown.pixel(x, y) | 0xFF000000u, colours().surround.rgb()) << scale << ": " << x << "," << y;
            }
        }
        const QRect hero = BoundsOf(shown, colours().hero);
        ASSERT_FALSE(hero.isEmpty()) << scale;
        EXPECT_TRUE(cellOnScreen({4, 3}).contains(hero)) << scale;
        const QRect monster = BoundsOf(shown, colours().monster);
        ASSERT_FALSE(monster.isEmpty()) << scale;
        EXPECT_TRUE(cellOnScreen({1, 5}).contains(monster)) << scale;
        EXPECT_TRUE(cellOnScreen({0, 1}).contains(BoundsOf(shown, colours().door))) << scale;
        // The wall above (2, 2), over its whole length, posts included.
        const QImage wall = shown.copy(onScreen(QRect(40, 40, 22, 2)));
        for (int y = 0; y < wall.height(); ++y) {
            for (int x = 0; x < wall.width(); ++x) {
                ASSERT_EQ(wall.pixel(x, y) | 0xFF000000u, colours().wall.rgb()) << scale << ": " << x << "," << y;
            }
        }
    }
}

// Cells never paint the pixels of the posts, where walls meet, and an opened slot paints the floor's grid as a
// full redraw does: redrawing any cell or slot of a board leaves it exactly as the full redraw left it.
TEST_F(Smooth, RedrawingAnyCellOrSlotLeavesNoNotchAndNoSeam) {
    for (const QSize canvas : {QSize(213, 213), QSize(426, 426)}) {  // 1.5 and 3 times
        resizeCanvasTo(canvas);
        const QImage whole = form.Canvas().Image().copy();
        const Dimensions dims = game().Play().Dims();
        const Lattice board = game().Play().Board();
        for (int row = 0; row < dims.rowCount; ++row) {
            for (int col = 0; col < dims.colCount; ++col)
                form.Presenter().ShowCell(Cell{row, col}, At(board, Cell{row, col}));
        }
        for (int r = 0; r <= 2 * dims.rowCount; ++r) {
            for (int c = (r + 1) % 2; c <= 2 * dims.colCount; c += 2)
                form.Presenter().ShowSlot(LatticePos{r, c}, At(board, LatticePos{r, c}));
        }
        EXPECT_EQ(form.Canvas().Image(), whole) << canvas.width();
    }
}

TEST_F(Smooth, TheSlidingPieceIsTheThemesFigureMovingAPixelAFrame) {
    resizeCanvasTo({284, 284});  // twice
    std::vector<QRect> heroAt;
    form.SetFrameHook([&](const QImage& frame) { heroAt.push_back(BoundsOf(frame, colours().hero)); });
    form.FormKeyDown(Key::Left);
    ASSERT_GE(heroAt.size(), 21u);
    for (int k = 1; k < 21; ++k) {
        ASSERT_FALSE(heroAt[k].isEmpty()) << "frame " << k;
        EXPECT_EQ(heroAt[k].translated(2, 0), heroAt[k - 1]) << "frame " << k;
    }
    EXPECT_TRUE(BoundsOf(form.Canvas().Image(), QColor(Green)).isEmpty()) << "no picture of the Classic theme";
}

TEST_F(Smooth, PressesAtAFractionalScaleFallOnTheSlotsAndCellsBeneathThem) {
    form.Edit1Click();  // 142 by 162 board pixels
    resizeCanvasTo({337, 420});
    const qreal scale = form.Canvas().Scale().DevicePixels();
    ASSERT_GT(std::abs(scale - std::round(scale)), 0.1) << scale;
    QTest::mouseClick(&form.Canvas(), Qt::LeftButton, {}, logicalOf({50, 150}));  // the palette's hero
    ASSERT_EQ(game().Editing().Tool(), ToolHero);
    const struct {
        QPoint board;
        bool togglesTheSlotAbove;  // of cell (2, 2), else the hero lands there
    } presses[] = {{{50, 43}, true}, {{50, 44}, false}, {{50, 41}, true}, {{43, 50}, false}};
    for (const auto& p : presses) {
        const Lattice before = game().Play().Board();
        QTest::mousePress(&form.Canvas(), Qt::LeftButton, {}, logicalOf(p.board));
        const std::string where = std::to_string(p.board.x()) + "," + std::to_string(p.board.y());
        EXPECT_EQ(At(game().Play().Board(), LatticePos{4, 5}) != At(before, LatticePos{4, 5}), p.togglesTheSlotAbove)
            << where;
        if (!p.togglesTheSlotAbove) {
            EXPECT_EQ(At(game().Play().Board(), Cell{2, 2}), CellHero) << where;
        }
    }
}

TEST_F(Smooth, ADarkPaletteGivesTheDarkColoursAndClassicComesBackPixelForPixel) {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x34));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Canvas().Image().pixel(0, 0) | 0xFF000000u, DarkColours().floor.rgb());
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Canvas().Image().pixel(0, 0) | 0xFF000000u, LightColours().floor.rgb());
    form.JourneyState().Settings().Flush();
    EXPECT_EQ(QSettings(AppSettingsPath(), QSettings::IniFormat).value("view/theme").toString(), "smooth");

    form.View1().ThemeItem(ThemeName::Classic).trigger();
    form.JourneyState().Settings().Flush();
    TMainForm classic(std::make_unique<ScriptedDialogs>(script));
    script.openNames.push_back(Fixture("corridor.lbr"));
    classic.Open1Click();
    EXPECT_EQ(image(), classic.Canvas().Image());
    EXPECT_EQ(image().size(), QSize(142, 142));
}

}  // namespace
}  // namespace vg::ui::test
