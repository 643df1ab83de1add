// Plain labels rather than QStatusBar items: its spacing and size grip would not leave the widths exact.
#include "window/StatusPanels.h"

#include <QAccessibleWidget>
#include <QStyle>
#include <utility>

#include "board/Fonts.h"

namespace vg::ui {

namespace {

std::size_t Index(StatusPanel panel) { return static_cast<std::size_t>(panel); }
constexpr int PanelTop = 2;
constexpr int TextIndent = 1;  // from the sunken frame to the text

// What a screen reader calls each panel (before its text: "Moves: 4"), and what its tooltip says it shows.
struct PanelNames {
    const char* name;
    const char* tip;
};

constexpr std::array<PanelNames, 4> Names{{
    {QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "Size"),
     QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "The labyrinth's size: rows x columns inside the outer wall")},
    {QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "Moves"),
     QT_TRANSLATE_NOOP("vg::ui::StatusPanels",
                       "The moves made since the start; during Show Solution, the solution's moves")},
    {QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "Shortest escape"),
     QT_TRANSLATE_NOOP(
         "vg::ui::StatusPanels",
         "The moves of the recorded solution, the shortest escape known, or \"no\" when none is recorded")},
    {QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "Mode"),
     QT_TRANSLATE_NOOP("vg::ui::StatusPanels", "Play, Edit, Exit (escaped) or Dead-end (caught)")},
}};

// A status bar to screen readers too, though no QStatusBar.
QAccessibleInterface* StatusBarAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(StatusPanels::staticMetaObject.className()) || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
}

}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(StatusBarAccessible);
        return true;
    }();
    (void)accessible;
    setFixedHeight(BarHeight);
    setFont(PanelFont());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new ElidingLabel(this);
        label->SetExplanation(tr(Names[i].tip));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setIndent(TextIndent);
        panels_[i] = label;
    }
    PlacePanels();
}

// From the left, or under a right-to-left language from the right.
void StatusPanels::PlacePanels() {
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const QRect panel(left, PanelTop, PanelWidths[i], BarHeight - PanelTop);
        panels_[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(), panel));
        left += PanelWidths[i];
    }
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlacePanels();
}

void StatusPanels::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) PlacePanels();
}

void StatusPanels::SetText(StatusPanel panel, const QString& text) {
    gameTexts_[Index(panel)] = text;
    if (!forNow_[Index(panel)]) Show(panel, text);
}

void StatusPanels::ShowForNow(StatusPanel panel, const QString& text) {
    forNow_[Index(panel)] = true;
    Show(panel, text);
}

void StatusPanels::EndShowingForNow() {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        if (std::exchange(forNow_[i], false)) Show(static_cast<StatusPanel>(i), gameTexts_[i]);
    }
}

void StatusPanels::Show(StatusPanel panel, const QString& text) {
    panels_[Index(panel)]->SetWholeText(text);
    //: A status panel to a screen reader: its name, then the whole text it shows ("Moves: 4")
    panels_[Index(panel)]->setAccessibleName(tr("%1: %2").arg(tr(Names[Index(panel)].name), text));
}

QString StatusPanels::Text(StatusPanel panel) const { return panels_[Index(panel)]->WholeText(); }

int StatusPanels::TextWidth(StatusPanel panel) const {
    return panels_[Index(panel)]->contentsRect().width() - panels_[Index(panel)]->indent();
}

}  // namespace vg::ui
