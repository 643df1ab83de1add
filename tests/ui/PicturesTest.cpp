// The pictures against their pixel descriptions: borders, discs, marks, lettering, sprites and the icon.
#include <gtest/gtest.h>

#include "MainFormFixture.h"

namespace vg::ui::test {
namespace {

// Reads single pixels of the board pictures and the application icon and compares them with fixed
// coordinates and colours. At() sets the alpha byte to FF first, so a picture's alpha cannot make
// equal colours differ. The tests go from borders shared by four cell pictures, through a table of
// edge pixels for drawn shapes, to wall and sprite sizes and the composed icon. They keep no state
// between them and change no picture.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

TEST(Pictures, CellPicturesHaveASilverBorderAndAWhiteInside) {
    const Pictures& p = BoardPictures();
    for (const QImage* picture : {&p.ImField, &p.ImT, &p.ImMH, &p.ImExit}) {
        ASSERT_EQ(picture->size(), QSize(20, 20));
        // One index walks all four edges of the 20 by 20 picture, whose outermost rows and columns
        // are 0 and 19.
        for (int k = 0; k < 20; ++k) {
            EXPECT_EQ(At(*picture, k, 0), Silver);
            EXPECT_EQ(At(*picture, k, 19), Silver);
            EXPECT_EQ(At(*picture, 0, k), Silver);
            EXPECT_EQ(At(*picture, 19, k), Silver);
        }
        // The other three pictures have something drawn inside, so for the group just two opposite
        // inner corners are checked; the loop below covers the whole 18 by 18 inside of the empty
        // field.
        EXPECT_EQ(At(*picture, 1, 1), White);
        EXPECT_EQ(At(*picture, 18, 18), White);
    }
    for (int y = 1; y < 19; ++y) {
        for (int x = 1; x < 19; ++x) EXPECT_EQ(At(p.ImField, x, y), White) << x << "," << y;
    }
}

// The picture is named by a member pointer, so a row of the table needs no Pictures object until
// it is checked.
struct PixelCase {
    const char* what;
    QImage Pictures::*picture;
    int x;
    int y;
    QRgb colour;
};

TEST(Pictures, DiscsMarksAndLetteringCoverTheirExactPixels) {
    const QRgb blue = qRgb(0, 0, 0xFF);
    // Many rows come in pairs across an edge: in row 2 of ImT, column 7 is green and column 6
    // still white, which fixes where the disc begins. A shape shifted by one pixel fails one of
    // the two.
    const PixelCase cases[] = {
        {"disc top row starts at column 7", &Pictures::ImT, 7, 2, Green},
        {"outside the disc top row", &Pictures::ImT, 6, 2, White},
        {"disc widest row reaches column 2", &Pictures::ImT, 2, 9, Green},
        {"disc widest row ends at column 17", &Pictures::ImT, 17, 12, Green},
        {"disc corner stays white", &Pictures::ImT, 3, 4, White},
        {"hero bar", &Pictures::ImT, 6, 5, White},
        {"hero bar ends", &Pictures::ImT, 14, 5, Green},
        {"hero stem", &Pictures::ImT, 10, 14, White},
        {"below the hero stem", &Pictures::ImT, 10, 15, Green},
        {"monster left stroke", &Pictures::ImMH, 6, 4, White},
        {"monster right stroke", &Pictures::ImMH, 13, 14, White},
        {"monster V", &Pictures::ImMH, 8, 6, White},
        {"monster V point", &Pictures::ImMH, 10, 8, White},
        {"below the V point", &Pictures::ImMH, 10, 9, Black},
        {"E top bar", &Pictures::ImExit, 4, 2, blue},
        {"E open side", &Pictures::ImExit, 4, 3, White},
        {"X centre", &Pictures::ImExit, 8, 8, blue},
        {"X gap", &Pictures::ImExit, 8, 6, White},
        {"I stem", &Pictures::ImExit, 12, 12, blue},
        {"T stem foot", &Pictures::ImExit, 16, 17, blue},
        {"T beside its stem", &Pictures::ImExit, 15, 17, White},
    };
    // All rows share this one line, so the description is what identifies a failing pixel.
    for (const PixelCase& c : cases) EXPECT_EQ(At(BoardPictures().*c.picture, c.x, c.y), c.colour) << c.what;
}

TEST(Pictures, WallsAndSpritesHaveTheirSizesAndColours) {
    const Pictures& p = BoardPictures();
    EXPECT_EQ(p.ImWH.size(), QSize(22, 2));
    EXPECT_EQ(p.ImWV.size(), QSize(2, 22));
    // The last pixel of a 22 by 2 picture, so the colour is shown to reach the far corner.
    EXPECT_EQ(At(p.ImWH, 21, 1), Black);
    EXPECT_EQ(At(p.ImWVCL, 1, 21), Silver);
    // The cut takes columns and rows 2 to 17, the same span as the disc's widest row in the table
    // above, and leaves out the border and the white margin.
    EXPECT_EQ(p.ImTS, p.ImT.copy(2, 2, 16, 16));
    EXPECT_EQ(p.ImMHS, p.ImMH.copy(2, 2, 16, 16));
}

TEST(Pictures, IconShowsTwoByTwoCellsWithWallMonsterAndHero) {
    const QImage icon = ApplicationIcon();
    // The size is asserted first because the reads below go up to column 31 and row 27.
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(At(icon, 0, 0), Black);                     // frame
    EXPECT_EQ(At(icon, 31, 20), Black);                   // frame
    EXPECT_EQ(At(icon, 3, 15), Black);                    // wall under the top-left cell
    EXPECT_EQ(At(icon, 24, 15), qRgb(0x80, 0x80, 0x80));  // grid line
    EXPECT_EQ(At(icon, 20, 4), Silver);                   // empty top-right cell
    EXPECT_EQ(At(icon, 8, 8), Black);                     // monster disc
    EXPECT_EQ(At(icon, 4, 6), White);                     // monster stroke
    EXPECT_EQ(At(icon, 19, 27), Green);                   // hero disc
    EXPECT_EQ(At(icon, 24, 22), White);                   // hero stem
}

}  // namespace
}  // namespace vg::ui::test
