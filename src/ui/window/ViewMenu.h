// The View menu: the zoom steps, with those that would not fit the screen disabled, the animation's speed, the
// board's theme and whether a start reopens the last labyrinth; what the player chose is remembered between runs.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <functional>

#include "board/AnimationSpeed.h"
#include "board/BoardScale.h"
#include "board/BoardTheme.h"
#include "board/ColourScheme.h"
#include "settings/SettingsStore.h"
#include "window/RememberedChoice.h"

namespace vg::ui {

// The least width of the window at a first start, so that the title and every menu title show.
inline constexpr int LeastFirstStartWidth = 360;

// The zoom of a first start: the largest at which the window (of `windowAt` that zoom) is at least that wide and
// fits the screen, else the largest that fits, else 1.
int FirstStartZoom(const std::function<QSize(int zoom)>& windowAt, const std::function<bool(QSize)>& fits);

class ViewMenu : public QObject {
    Q_OBJECT
public:
    using Fits = std::function<bool(int zoom)>;

    // The menu goes into the bar before `before`; the choice is kept in `store`; `changed` redraws the window
    // after a new choice.
    ViewMenu(QMenuBar& bar, QAction* before, SettingsStore& store, std::function<void()> changed);

    // The zoom the board is shown at: the chosen one, or the largest smaller one that fits (1 at least).
    int Zoom() const { return zoom_; }
    // The zoom last chosen, the one remembered.
    int ChosenZoom() const { return chosen_; }
    // Learns which zooms fit the window as it now is; the menu follows. Returns the zoom to show.
    int Refit(const Fits& fits);
    // Chooses a zoom from 1 to 4 as the menu does, remembers it and redraws; where it does not fit, the
    // board is shown at the largest zoom that does until a smaller labyrinth comes.
    void Choose(int zoom);

    // For the window's own items after the zoom steps.
    QMenu& Menu() const { return *menu_; }
    QAction& ZoomIn() const { return *zoomIn_; }
    QAction& ZoomOut() const { return *zoomOut_; }
    QAction& ZoomStep(int zoom) const { return *steps_[static_cast<std::size_t>(zoom - MinZoom)]; }

    AnimationSpeed Animation() const { return static_cast<AnimationSpeed>(animation_->Chosen()); }
    QAction& AnimationItem(AnimationSpeed speed) const { return animation_->Action(static_cast<int>(speed)); }
    ThemeName Theme() const { return static_cast<ThemeName>(theme_->Chosen()); }
    QAction& ThemeItem(ThemeName theme) const { return theme_->Action(static_cast<int>(theme)); }
    // Light, dark, or as the desktop (the default): Smooth follows the desktop; Classic keeps the original's white
    // unless dark is chosen.
    ColourScheme Colours() const { return static_cast<ColourScheme>(colours_->Chosen()); }
    QAction& ColoursItem(ColourScheme scheme) const { return colours_->Action(static_cast<int>(scheme)); }
    // On unless the player turned it off.
    bool ReopenLast() const { return reopenLast_->isChecked(); }
    QAction& ReopenLastItem() const { return *reopenLast_; }

signals:
    // Another theme or colour scheme was chosen.
    void ThemeChosen();

private:
    void UpdateActions();

    SettingsStore& store_;
    std::function<void()> changed_;
    QMenu* menu_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    std::array<QAction*, MaxZoom - MinZoom + 1> steps_{};
    std::array<bool, MaxZoom - MinZoom + 1> fits_{};
    int chosen_;
    int zoom_ = MinZoom;
    RememberedChoice* animation_;
    RememberedChoice* theme_;
    RememberedChoice* colours_;
    QAction* reopenLast_;
};

}  // namespace vg::ui
