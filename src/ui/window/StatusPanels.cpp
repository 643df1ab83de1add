// Plain labels rather than QStatusBar items: its spacing and size grip would not leave the widths exact.
#include "window/StatusPanels.h"

#include "board/Fonts.h"

namespace vg::ui {

namespace {
constexpr int PanelTop = 2;
constexpr int TextIndent = 1;  // from the sunken frame to the text

// What a screen reader calls each panel; its text is the panel's description.
constexpr std::array<const char*, 4> PanelNames{
    QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "Size"),
    QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "Moves"),
    QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "Shortest escape"),
    QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "Mode"),
};
}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
    setFixedHeight(BarHeight);
    setFont(PanelFont());
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new ElidingLabel(this);
        label->setAccessibleName(tr(PanelNames[i]));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setIndent(TextIndent);
        label->setGeometry(left, PanelTop, PanelWidths[i], BarHeight - PanelTop);
        left += PanelWidths[i];
        panels_[i] = label;
    }
}

void StatusPanels::SetText(StatusPanel panel, const QString& text) {
    panels_[panel]->SetWholeText(text);
    panels_[panel]->setAccessibleDescription(text);
}

QString StatusPanels::Text(StatusPanel panel) const { return panels_[panel]->WholeText(); }

int StatusPanels::TextWidth(StatusPanel panel) const {
    return panels_[panel]->contentsRect().width() - panels_[panel]->indent();
}

}  // namespace vg::ui
