// The status bar: four sunken panels of fixed widths along the bottom edge of the window, each with a tooltip that
// says what it shows.
#pragma once

#include <QWidget>
#include <array>

#include "language/ElidingLabel.h"
#include "session/Outcome.h"

namespace vg::ui {

class StatusPanels : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 19;
    static constexpr std::array<int, 4> PanelWidths{35, 25, 25, 50};

    explicit StatusPanels(QWidget* parent);

    // The game's text for the panel; while the panel shows something else for the time being, it appears when
    // that ends.
    void SetText(StatusPanel panel, const QString& text);
    // The text on the screen.
    QString Text(StatusPanel panel) const;
    // Shows `text` in the panel for the time being, over the game's own.
    void ShowForNow(StatusPanel panel, const QString& text);
    // Every panel shows the game's text again.
    void EndShowingForNow();
    // The room a panel's text has inside its frame.
    int TextWidth(StatusPanel panel) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlacePanels();

    void Show(StatusPanel panel, const QString& text);

    std::array<ElidingLabel*, 4> panels_{};
    std::array<QString, 4> gameTexts_;
    std::array<bool, 4> forNow_{};
};

}  // namespace vg::ui
