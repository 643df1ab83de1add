// The status bar: four sunken panels of fixed widths along the bottom edge of the window.
#pragma once

#include <QWidget>
#include <array>

#include "language/ElidingLabel.h"
#include "session/GameWindow.h"

namespace vg::ui {

class StatusPanels : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 19;
    static constexpr std::array<int, 4> PanelWidths{35, 25, 25, 50};

    explicit StatusPanels(QWidget* parent);

    void SetText(StatusPanel panel, const QString& text);
    QString Text(StatusPanel panel) const;
    // The room a panel's text has inside its frame.
    int TextWidth(StatusPanel panel) const;

private:
    std::array<ElidingLabel*, 4> panels_{};
};

}  // namespace vg::ui
