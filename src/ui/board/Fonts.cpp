// Liberation fonts keep the metrics of the classic desktop faces the fixed layouts were measured with.
#include "board/Fonts.h"

#include <cmath>

namespace vg::ui {

namespace {

constexpr int WindowPixels = 11;

QFont PixelFont(const QString& family, QFont::StyleHint hint, int pixels = WindowPixels) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

QFont WindowFont(qreal scale) {
    return PixelFont("Liberation Sans", QFont::SansSerif, static_cast<int>(std::lround(WindowPixels * scale)));
}

QFont PanelFont() { return PixelFont("Liberation Sans", QFont::SansSerif, 10); }

QFont TypewriterFont() { return PixelFont("Liberation Mono", QFont::TypeWriter); }

}  // namespace vg::ui
