// The main window's place, size and maximised state, remembered for each screen it was on and given back at the
// next start where that screen (the same name and the same geometry) is still there and still has room.
#pragma once

#include <QObject>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <optional>

#include "settings/SettingsStore.h"

namespace vg::ui {

// How a screen is known in the settings: its name and its geometry, so that a screen set to another resolution is
// another screen.
QString ScreenKey(const QScreen& screen);

struct WindowPlace {
    QRect geometry;  // the frame's top left and the window's size, as QWidget::pos and size give them
    bool maximised = false;
};

class RememberedPlace : public QObject {
    Q_OBJECT
public:
    // Each move, resize and maximising of `window` is remembered in `store` from the first Restore on.
    RememberedPlace(QWidget& window, SettingsStore& store);

    // The place remembered for the screen the window was last on, where that screen is still there, else for any
    // present screen.
    std::optional<WindowPlace> Remembered() const;
    // Gives the window its remembered place: the size only where the screen's available area still holds it, the
    // place always kept inside that area. False where nothing is remembered for a present screen; then the place the
    // window has is remembered.
    bool Restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Note();
    std::optional<WindowPlace> PlaceOn(const QString& screenKey) const;

    QWidget& window_;
    SettingsStore& store_;
    bool noting_ = false;
};

}  // namespace vg::ui
