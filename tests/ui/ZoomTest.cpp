// The board at zoom 3: every board pixel a 3 by 3 square, the palette row and OK button with it, presses
// mapped back to the same cells and slots; the zoom falling back where it does not fit, and remembered.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTest>

#include "MainFormFixture.h"
#include "ScratchSettings.h"
#include "settings/AppSettings.h"

namespace vg::ui::test {
namespace {

// Comes first among the bases, so that the window reads the scratch store.
struct WithScratchSettings {
    ScratchSettings settings;
};

class Zoom : protected WithScratchSettings, public MainFormTest {
protected:
    Zoom() { form.show(); }
    ViewMenu& view() { return form.View1(); }
    void zoomTo(int zoom) { view().ZoomStep(zoom).trigger(); }
    int menuHeight() { return form.MainMenu1().height(); }
    void press(QPoint logical) { QTest::mousePress(&form.Canvas(), Qt::LeftButton, {}, logical); }
    std::optional<Cell> hero() {
        return FindLast(game().Play().Board(), game().Play().Dims(), CellHero, ScanArea::WholeGrid);
    }
};

TEST_F(Zoom, ThreeTimesShowsEveryBoardPixelAsANinePixelSquare) {
    open("corridor.lbr");
    form.Edit1Click();
    zoomTo(3);
    ASSERT_EQ(view().Zoom(), 3);
    EXPECT_TRUE(view().ZoomStep(3).isChecked());
    EXPECT_EQ(image().size(), QSize(142, 162));  // the game still paints board pixels
    EXPECT_EQ(form.Canvas().size(), QSize(426, 486));
    // The editor's verdict has a line of its own under so narrow a board.
    EXPECT_EQ(form.size(), QSize(426, menuHeight() + 486 + form.FeedbackLine().height() + StatusPanels::BarHeight));
    EXPECT_EQ(form.StatusBar1().height(), StatusPanels::BarHeight);
    EXPECT_EQ(form.OKButton().geometry(), QRect(303, 423, 120, 60));
    EXPECT_EQ(form.OKButton().font().pixelSize(), 33);

    QImage screen(form.Canvas().size(), QImage::Format_RGB32);
    form.Canvas().render(&screen);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (form.OKButton().geometry().contains(x, y)) continue;  // a widget over the image
            ASSERT_EQ(screen.pixel(x, y) | 0xFF000000u, pixel(x / 3, y / 3)) << x << "," << y;
        }
    }

    zoomTo(1);
    EXPECT_EQ(form.Canvas().size(), QSize(142, 162));
    EXPECT_EQ(form.OKButton().geometry(), QRect(101, 141, 40, 20));
    EXPECT_EQ(form.OKButton().font().pixelSize(), 11);
}

TEST_F(Zoom, EditorPressesAtThreeTimesHitTheSameSlotsAndCells) {
    open("corridor.lbr");  // cell (2, 2) covers board pixels 41 to 60 each way
    form.Edit1Click();
    zoomTo(3);
    QTest::mouseClick(&form.Canvas(), Qt::LeftButton, {}, {3 * 50 + 1, 3 * 150 + 2});  // the palette's hero
    ASSERT_EQ(game().Editing().Tool(), ToolHero);
    const struct {
        QPoint logical;
        std::optional<LatticePos> toggled;
        std::optional<Cell> heroAt;
    } presses[] = {
        {{3 * 50, 3 * 43 + 2}, LatticePos{4, 5}, std::nullopt},  // last row of the three-pixel strip above
        {{3 * 50, 3 * 44}, std::nullopt, Cell{2, 2}},            // first row below it
        {{3 * 64, 3 * 50}, std::nullopt, Cell{2, 3}},
        {{3 * 43, 3 * 42}, LatticePos{4, 5}, std::nullopt},      // third column: the strip starts there
        {{3 * 43 - 1, 3 * 42 + 2}, std::nullopt, Cell{2, 3}},    // the corner before it: a post's, no piece moves
        {{3 * 61 - 1, 3 * 50}, LatticePos{5, 6}, std::nullopt},  // right strip of (2, 2)
        {{3 * 61, 3 * 50}, LatticePos{5, 6}, std::nullopt},      // left strip of (2, 3): the same slot
    };
    for (const auto& p : presses) {
        const Lattice before = game().Play().Board();
        press(p.logical);
        const std::string where = std::to_string(p.logical.x()) + "," + std::to_string(p.logical.y());
        if (p.toggled) {
            EXPECT_NE(At(game().Play().Board(), *p.toggled), At(before, *p.toggled)) << where;
        } else {
            EXPECT_EQ(hero(), p.heroAt) << where;
        }
    }
}

TEST_F(Zoom, PlayClicksAtFourTimesStepTowardsTheClickedNeighbour) {
    open("corridor.lbr");  // hero at (4, 3): board pixels 61 to 80 across, 81 to 100 down
    zoomTo(4);
    ASSERT_EQ(view().Zoom(), 4);
    QTest::mousePress(&form.Canvas(), Qt::LeftButton, {}, {4 * 60 + 3, 4 * 90});  // left neighbour's last pixel
    EXPECT_EQ(hero(), (Cell{4, 2}));
    QTest::mousePress(&form.Canvas(), Qt::RightButton, {}, {1, 1});
    EXPECT_EQ(hero(), (Cell{4, 3}));
}

TEST_F(Zoom, ZoomInAndOutStopAtTheEnds) {
    EXPECT_FALSE(view().ZoomOut().isEnabled());
    for (const int expected : {2, 3, 4}) {
        view().ZoomIn().trigger();
        EXPECT_EQ(view().Zoom(), expected);
        EXPECT_EQ(form.Canvas().width(), 142 * expected);
    }
    EXPECT_FALSE(view().ZoomIn().isEnabled());
    view().ZoomIn().trigger();
    EXPECT_EQ(view().Zoom(), 4);
    view().ZoomOut().trigger();
    EXPECT_EQ(view().Zoom(), 3);
    EXPECT_TRUE(view().ZoomStep(3).isChecked());
    EXPECT_FALSE(view().ZoomStep(4).isChecked());
}

TEST_F(Zoom, ChosenZoomIsRememberedForTheNextStart) {
    zoomTo(2);
    form.JourneyState().Settings().Flush();
    EXPECT_EQ(QSettings(AppSettingsPath(), QSettings::IniFormat).value("view/zoom").toInt(), 2);
    {
        TMainForm next(std::make_unique<ScriptedDialogs>(script));
        EXPECT_EQ(next.View1().Zoom(), 2);
        EXPECT_EQ(next.Canvas().size(), QSize(284, 284));
    }
    // Whatever else the store holds there starts at 1.
    for (const QVariant& stored : {QVariant(QStringLiteral("big")), QVariant(5), QVariant(0)}) {
        QSettings(AppSettingsPath(), QSettings::IniFormat).setValue("view/zoom", stored);
        TMainForm next(std::make_unique<ScriptedDialogs>(script));
        EXPECT_EQ(next.View1().Zoom(), 1) << stored.toString().toStdString();
    }
}

}  // namespace
}  // namespace vg::ui::test
