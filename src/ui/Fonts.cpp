// Liberation fonts keep the metrics of the classic desktop faces the fixed layouts were measured with.
#include "Fonts.h"

namespace vg::ui {

namespace {

QFont PixelFont(const QString& family, QFont::StyleHint hint) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(11);
    return font;
}

}  // namespace

QFont WindowFont() { return PixelFont("Liberation Sans", QFont::SansSerif); }

QFont TypewriterFont() { return PixelFont("Liberation Mono", QFont::TypeWriter); }

}  // namespace vg::ui
