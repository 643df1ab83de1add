// Liberation fonts keep the metrics of the classic desktop faces the fixed layouts were measured with.
#include "Fonts.h"

namespace vg::ui {

namespace {

QFont PixelFont(const QString& family, QFont::StyleHint hint, int pixels = 11) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

QFont WindowFont() { return PixelFont("Liberation Sans", QFont::SansSerif); }

QFont PanelFont() { return PixelFont("Liberation Sans", QFont::SansSerif, 10); }

QFont TypewriterFont() { return PixelFont("Liberation Mono", QFont::TypeWriter); }

}  // namespace vg::ui
