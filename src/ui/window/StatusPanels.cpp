// Plain labels rather than QStatusBar items: its spacing and size grip would not leave the widths exact.
#include "window/StatusPanels.h"

#include "board/Fonts.h"

namespace vg::ui {

namespace {
constexpr int PanelTop = 2;
constexpr int TextIndent = 1;  // from the sunken frame to the text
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
        left += PanelWidths[i];
        panels_[i] = label;
    }
}

void StatusPanels::SetText(StatusPanel panel, const QString& text) { panels_[panel]->setText(text); }

QString StatusPanels::Text(StatusPanel panel) const { return panels_[panel]->text(); }

int StatusPanels::TextWidth(StatusPanel panel) const {
    return panels_[panel]->contentsRect().width() - panels_[panel]->indent();
}

}  // namespace vg::ui
