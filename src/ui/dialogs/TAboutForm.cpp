// Fixed geometry: each cell of the grid is a sunken control of its own, none sized to its text.
#include "dialogs/TAboutForm.h"

#include <QLabel>

#include "board/Fonts.h"
#include "dialogs/WindowSpot.h"
#include "language/ElidingLabel.h"

namespace vg::ui {

namespace {

QFrame* SunkenPanel(QWidget* parent, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

void StaticText(QWidget* parent, const QString& text, const QFont& font, QRect geometry) {
    auto* label = new ElidingLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setGeometry(geometry);
    label->SetWholeText(text);
}

}  // namespace

TAboutForm::TAboutForm(QWidget* mainWindow) : SecondaryWindow(mainWindow, tr("About"), QSize(221, 90)) {
    setFont(WindowFont());
    const QFont typewriter = TypewriterFont();
    StaticText(this, tr("Vantor and Grusvald by:"), typewriter, QRect(24, 0, 173, 18));
    StaticText(this, QStringLiteral(" Vantor and Grusvald team "), WindowFont(), QRect(24, 18, 173, 18));
    StaticText(this, tr("E-mail:") + QStringLiteral("vantorgrusvald@github.io"), typewriter, QRect(0, 36, 221, 18));
    StaticText(this, QStringLiteral("vantorgrusvald.github.io"), typewriter, QRect(0, 54, 221, 18));
    StaticText(this, tr("Version: %1").arg(QStringLiteral(VG_VERSION)), typewriter, QRect(48, 72, 124, 18));
    SunkenPanel(this, QRect(0, 0, 24, 36));
    SunkenPanel(this, QRect(197, 0, 24, 36));
    SunkenPanel(this, QRect(0, 72, 48, 18));
    QFrame* buttonPanel = SunkenPanel(this, QRect(172, 72, 49, 18));
    ok_ = new QPushButton(tr("ok"), buttonPanel);
    ok_->setGeometry(1, 1, 47, 17);
    connect(ok_, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

// Centred over the main window and kept on its screen, as the game's other windows are.
void TAboutForm::FormActivate() { PlaceWindow(*this, MainWindow(), WindowSpot::Over); }

}  // namespace vg::ui
