// Plain labels rather than QStatusBar items: its spacing and size grip would not leave the widths exact.
#include "window/StatusPanels.h"

#include <utility>

#include "board/Fonts.h"

namespace vg::ui {

namespace {

constexpr int PanelTop = 2;
constexpr int TextIndent = 1;  // from the sunken frame to the text

struct PanelNames {
    const char* name;
    const char* tip;
};

constexpr std::array<PanelNames, 4> Names{{
    {QT_TR_NOOP("Size"), QT_TR_NOOP("The labyrinth's size: rows x columns inside the outer wall")},
    {QT_TR_NOOP("Moves"), QT_TR_NOOP("The moves made since the start; during Show Solution, the solution's moves")},
    {QT_TR_NOOP("Shortest known escape"),
     QT_TR_NOOP("The moves of the recorded solution, the shortest escape known, or \"no\" when none is recorded")},
    {QT_TR_NOOP("Mode"), QT_TR_NOOP("Play, Edit, Exit (escaped) or Dead-end (caught)")},
}};

}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
    setFixedHeight(BarHeight);
    setFont(PanelFont());
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setIndent(TextIndent);
        label->setGeometry(left, PanelTop, PanelWidths[i], BarHeight - PanelTop);
        label->setAccessibleName(tr(Names[i].name));
        label->setToolTip(tr(Names[i].tip));
        left += PanelWidths[i];
        panels_[i] = label;
    }
}

void StatusPanels::SetText(StatusPanel panel, const QString& text) {
    gameTexts_[panel] = text;
    if (!forNow_[panel]) panels_[panel]->setText(text);
}

void StatusPanels::ShowForNow(StatusPanel panel, const QString& text) {
    forNow_[panel] = true;
    panels_[panel]->setText(text);
}

void StatusPanels::EndShowingForNow() {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        if (std::exchange(forNow_[i], false)) panels_[i]->setText(gameTexts_[i]);
    }
}

QString StatusPanels::Text(StatusPanel panel) const { return panels_[panel]->text(); }

int StatusPanels::TextWidth(StatusPanel panel) const {
    return panels_[panel]->contentsRect().width() - panels_[panel]->indent();
}

}  // namespace vg::ui
