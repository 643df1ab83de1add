// Every picture is drawn from a few pixel rules so that it can be checked against them pixel for pixel.
#include "board/Pictures.h"

#include <array>
#include <optional>
#include <utility>

namespace vg::ui {

namespace {

// Draws the board's pictures and the icon by setting pixels, with no image files. Discs and marks
// are described once, in the coordinates of a 20-pixel cell picture, and an origin shifts them, so
// the same rules serve both the cells and the icon. BuildPictures composes the cell pictures first
// and then cuts the sprites out of them; the dark set is an inverted copy of the finished light
// one.
const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Black = qRgb(0x00, 0x00, 0x00);
const QRgb Green = qRgb(0x00, 0x80, 0x00);
const QRgb Blue = qRgb(0x00, 0x00, 0xFF);
const QRgb Grey = qRgb(0x80, 0x80, 0x80);

constexpr int CellSize = 20;
constexpr int SpriteSize = 16;
constexpr int SpriteOffset = 2;  // the sprite is the disc's square inside a cell picture

QImage Solid(int width, int height, QRgb colour) {
    // RGB32 has no transparency, so a picture covers whatever lies under it, a sprite's corners
    // included.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage EmptyCell() {
    QImage image = Solid(CellSize, CellSize, Silver);
    // The loops stop one pixel short on each side, which leaves a one-pixel silver border around
    // the white.
    for (int y = 1; y < CellSize - 1; ++y) {
        for (int x = 1; x < CellSize - 1; ++x) image.setPixel(x, y, White);
    }
    return image;
}

// The disc's columns in one row of a cell picture, or nothing outside rows 2 to 17.
std::optional<std::pair<int, int>> DiscSpan(int row) {
    switch (row) {
    case 2:
    case 17: return std::pair{7, 12};
    case 3:
    case 16: return std::pair{5, 14};
    case 4:
    case 15: return std::pair{4, 15};
    case 5:
    case 6:
    case 13:
    case 14: return std::pair{3, 16};
    default: break;
    }
    if (row >= 7 && row <= 12) return std::pair{2, 17};
    return std::nullopt;
}

// Paints the disc with its top-left 16 by 16 square at `origin`, which is (2, 2) in a cell picture.
void PaintDisc(QImage& image, QPoint origin, QRgb colour) {
    for (int row = 2; row <= 17; ++row) {
        // The span is dereferenced unchecked: these rows must stay within the 2 to 17 for which
        // DiscSpan has an answer.
        const auto span = DiscSpan(row);
        for (int col = span->first; col <= span->second; ++col) {
            // Rows and columns count from the cell picture's corner, but the origin is the disc
            // square's corner, hence the subtraction. Row 2, column 7 lands on (7, 2) for origin
            // (2, 2) and on (5, 0) for origin (0, 0).
            image.setPixel(origin.x() + col - SpriteOffset, origin.y() + row - SpriteOffset, colour);
        }
    }
}

// Both end columns are painted, in the same cell coordinates as the disc's rows.
void PaintRun(QImage& image, QPoint origin, int row, int firstCol, int lastCol) {
    for (int col = firstCol; col <= lastCol; ++col) {
        image.setPixel(origin.x() + col - SpriteOffset, origin.y() + row - SpriteOffset, White);
    }
}

void PaintHeroMark(QImage& image, QPoint origin) {
    for (int row = 5; row <= 6; ++row) PaintRun(image, origin, row, 6, 13);
    for (int row = 7; row <= 14; ++row) PaintRun(image, origin, row, 9, 10);
}

void PaintMonsterMark(QImage& image, QPoint origin) {
    for (int row = 4; row <= 14; ++row) {
        PaintRun(image, origin, row, 6, 6);
        PaintRun(image, origin, row, 13, 13);
    }
    // The two strokes step inwards from the uprights and meet in the middle at row 8, columns 9
    // and 10.
    PaintRun(image, origin, 5, 7, 7);
    PaintRun(image, origin, 5, 12, 12);
    PaintRun(image, origin, 6, 7, 8);
    PaintRun(image, origin, 6, 11, 12);
    PaintRun(image, origin, 7, 8, 11);
    PaintRun(image, origin, 8, 9, 10);
}

QImage Piece(QRgb discColour, void (*paintMark)(QImage&, QPoint)) {
    QImage image = EmptyCell();
    const QPoint origin(SpriteOffset, SpriteOffset);
    // The disc goes first, since it would otherwise cover the white mark.
    PaintDisc(image, origin, discColour);
    paintMark(image, origin);
    return image;
}

// Capitals three pixels wide and five high, one string per row, '#' for a stroke.
using Glyph = std::array<const char*, 5>;

void PaintGlyph(QImage& image, const Glyph& glyph, int left, int top) {
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (glyph[row][col] == '#') image.setPixel(left + col, top + row, Blue);
        }
    }
}

QImage ExitCell() {
    const Glyph e{"###", "#..", "###", "#..", "###"};
    const Glyph x{"#.#", "#.#", ".#.", "#.#", "#.#"};
    const Glyph i{"###", ".#.", ".#.", ".#.", "###"};
    const Glyph t{"###", ".#.", ".#.", ".#.", ".#."};
    QImage image = EmptyCell();
    // The letters step down the diagonal; the last one fills columns 15 to 17 and rows 13 to 17,
    // still clear of the border at 19.
    PaintGlyph(image, e, 2, 2);
    PaintGlyph(image, x, 7, 6);
    PaintGlyph(image, i, 11, 10);
    PaintGlyph(image, t, 15, 13);
    return image;
}

QImage SpriteOf(const QImage& cellPicture) {
    // The square from 2 to 17 holds the whole disc and leaves out the silver border.
    return cellPicture.copy(SpriteOffset, SpriteOffset, SpriteSize, SpriteSize);
}

Pictures BuildPictures() {
    Pictures pictures;
    pictures.ImField = EmptyCell();
    pictures.ImT = Piece(Green, PaintHeroMark);
    pictures.ImMH = Piece(Black, PaintMonsterMark);
    pictures.ImExit = ExitCell();
    // A slot is 2 pixels longer than the 20-pixel cell, so that it covers the post at both ends.
    pictures.ImWH = Solid(22, 2, Black);
    pictures.ImWV = Solid(2, 22, Black);
    pictures.ImWHCL = Solid(22, 2, Silver);
    pictures.ImWVCL = Solid(2, 22, Silver);
    pictures.ImTS = SpriteOf(pictures.ImT);
    pictures.ImMHS = SpriteOf(pictures.ImMH);
    return pictures;
}

void FillRect(QImage& image, QRect rect, QRgb colour) {
    // QRect's right and bottom are the last pixels inside it, so the loops include them.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) image.setPixel(x, y, colour);
    }
}

}  // namespace

const Pictures& BoardPictures() {
    // Built once, on the first call; the reference stays valid afterwards, which ClassicTheme
    // relies on as it stores only a reference.
    static const Pictures pictures = BuildPictures();
    return pictures;
}

const Pictures& DarkBoardPictures() {
    static const Pictures pictures = [] {
        // The copy shares its pixels with the light set until invertPixels detaches each image, so
        // the light pictures stay unchanged.
        Pictures inverted = BoardPictures();
        // A picture added to the struct must be listed here too, or it keeps its light colours in
        // the dark set.
        for (QImage* image : {&inverted.ImField, &inverted.ImT, &inverted.ImMH, &inverted.ImExit, &inverted.ImWH,
                              &inverted.ImWV, &inverted.ImWHCL, &inverted.ImWVCL, &inverted.ImTS, &inverted.ImMHS}) {
            // Silver C0C0C0 becomes 3F3F3F, and the hero's green 008000 becomes FF7FFF.
            image->invertPixels();
        }
        return inverted;
    }();
    return pictures;
}

QImage ApplicationIcon() {
    constexpr int size = 32;
    constexpr int half = size / 2;
    QImage icon = Solid(size, size, Silver);
    // Discs first, so that the grid and the frame trim their outermost pixels and stay unbroken.
    PaintDisc(icon, QPoint(0, 0), Black);
    PaintMonsterMark(icon, QPoint(0, 0));
    PaintDisc(icon, QPoint(half, half), Green);
    PaintHeroMark(icon, QPoint(half, half));
    // The grid lines take pixels 15 and 16, one from each side of the middle.
    FillRect(icon, QRect(half - 1, 0, 2, size), Grey);
    FillRect(icon, QRect(0, half - 1, size, 2), Grey);
    // At 17 pixels wide it runs from column 0 through 16, across the full width of the vertical
    // grid line; it must follow the grey lines to show over them.
    FillRect(icon, QRect(0, half - 1, half + 1, 2), Black);  // the wall under the top-left cell
    FillRect(icon, QRect(0, 0, size, 1), Black);
    FillRect(icon, QRect(0, size - 1, size, 1), Black);
    FillRect(icon, QRect(0, 0, 1, size), Black);
    FillRect(icon, QRect(size - 1, 0, 1, size), Black);
    return icon;
}

}  // namespace vg::ui
