// Light or dark: the player's choice, or the desktop's, read from what a desktop tells its programs.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

#include "board/AppearancePortal.h"

namespace vg::ui {

// In the order of the View menu's Colours items.
enum class ColourScheme { FollowDesktop, Light, Dark };

// What the desktop says of its colours: the palette's window colour, the GTK_THEME variable, on GNOME the
// org.gnome.desktop.interface color-scheme setting ("'prefer-dark'", "'default'"), when it could be read, and the
// freedesktop appearance setting through the settings portal, where one answered.
struct DesktopColours {
    QColor windowColour;
    QString gtkTheme;
    std::optional<QString> gnomeColourScheme;
    std::optional<PortalColourScheme> portalColourScheme = std::nullopt;
};

// The portal's setting where it asks for dark or light, else the GNOME setting where it does, else a GTK theme named
// dark ("Adwaita:dark", "Yaru-dark"), else a dark window colour.
bool DesktopIsDark(const DesktopColours& desktop);

// The setting's value as `gsettings get` prints it; none off GNOME or where it cannot be read.
using GnomeSettingReader = std::function<std::optional<QString>()>;
GnomeSettingReader GsettingsReader();

// The desktop's colours from the environment, the palette's window colour, the portal's answer and `readGnome`,
// which is asked only where XDG_CURRENT_DESKTOP names GNOME and the portal has no preference to give.
DesktopColours ReadDesktopColours(const QColor& windowColour, const GnomeSettingReader& readGnome,
                                  std::optional<PortalColourScheme> portal = std::nullopt);

// Whether to draw dark: as chosen, or as the desktop is.
bool DrawsDark(ColourScheme scheme, const DesktopColours& desktop);

}  // namespace vg::ui
