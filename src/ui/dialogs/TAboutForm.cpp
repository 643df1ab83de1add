// Fixed geometry: each cell of the grid is sunken, none sized to its text; only a translation too long for the
// original cells widens the grid.
#include "dialogs/TAboutForm.h"

#include <QtWidgets/qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>

#include "board/Fonts.h"
#include "dialogs/WindowSpot.h"
#include "language/ElidingLabel.h"

namespace vg::ui {

namespace {

constexpr QSize OriginalSize(221, 90);
// The cells without a text, drawn rather than made widgets: a reader finds no empty frames in the box.
constexpr std::array<QRect, 4> EmptyCells{{{0, 0, 24, 36}, {197, 0, 24, 36}, {0, 72, 48, 18}, {172, 72, 49, 18}}};
constexpr QRect OkArea(173, 73, 47, 17);

ElidingLabel* StaticText(QWidget* parent, const QString& text, const QFont& font, QRect geometry) {
    auto* label = new ElidingLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setGeometry(geometry);
    label->SetWholeText(text);
    return label;
}

// How much wider the grid must be for its longest text, in the player's language: 1 for the original's texts.
double WidthFor(const QList<ElidingLabel*>& labels) {
    double widen = 1.0;
    for (const ElidingLabel* label : labels) {
        const int needed = label->fontMetrics().horizontalAdvance(label->WholeText());
        widen = std::max(widen, static_cast<double>(needed + 2) / label->contentsRect().width());
    }
    return widen;
}

QRect Widened(QRect cell, double widen) {
    const int left = static_cast<int>(std::lround(cell.left() * widen));
    const int right = static_cast<int>(std::lround((cell.right() + 1) * widen));
    return {left, cell.top(), right - left, cell.height()};
}

}  // namespace

TAboutForm::TAboutForm(QWidget* mainWindow) : SecondaryWindow(mainWindow, tr("About"), OriginalSize) {
    setFont(WindowFont());
    const QFont typewriter = TypewriterFont();
    const QList<ElidingLabel*> labels = {
        StaticText(this, tr("Vantor and Grusvald by:"), typewriter, QRect(24, 0, 173, 18)),
        StaticText(this, tr(" Vantor and Grusvald team "), WindowFont(), QRect(24, 18, 173, 18)),
        StaticText(this, tr("E-mail:") + QStringLiteral("vantorgrusvald@github.io"), typewriter, QRect(0, 36, 221, 18)),
        StaticText(this, QStringLiteral("vantorgrusvald.github.io"), typewriter, QRect(0, 54, 221, 18)),
        StaticText(this, tr("Version: %1").arg(QStringLiteral(VG_VERSION)), typewriter, QRect(48, 72, 124, 18)),
    };
    ok_ = new QPushButton(tr("ok"), this);
    ok_->setGeometry(OkArea);
    connect(ok_, &QPushButton::clicked, this, &TAboutForm::Button1Click);
    // A translation longer than the original's cells widens the whole grid, so that no text is cut off.
    widen_ = WidthFor(labels);
    if (widen_ > 1.0) {
        setFixedSize(Widened(QRect(QPoint(), OriginalSize), widen_).size());
        for (ElidingLabel* label : labels) {
            label->setGeometry(Widened(label->geometry(), widen_));
            label->SetWholeText(label->WholeText());
        }
        ok_->setGeometry(Widened(OkArea, widen_));
    }
}

void TAboutForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const QRect& cell : EmptyCells)
        qDrawShadePanel(&painter, QStyle::visualRect(layoutDirection(), rect(), Widened(cell, widen_)), palette(), true,
                        1);
}

// Centred over the main window and kept on its screen, as the game's other windows are; the button has the focus
// at every showing, so that a reader hears the box and its one button.
void TAboutForm::FormActivate() {
    ok_->setFocus();
    PlaceWindow(*this, MainWindow(), WindowSpot::Over);
}

}  // namespace vg::ui
