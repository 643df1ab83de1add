// Qt 6.4 has no colour scheme of its own (QStyleHints::colorScheme came with 6.5), and with Debian's Qt a dark
// GNOME still gives a light palette; without a portal the GNOME setting is read when the theme is applied, with a
// short timeout.
#include "board/ColourScheme.h"

#include <QProcess>
#include <QtGlobal>

namespace vg::ui {

namespace {

// Settles whether the board is drawn dark. ReadDesktopColours gathers the desktop's hints into one
// DesktopColours; DrawsDark takes the player's choice or hands those hints to DesktopIsDark, which
// tries them in turn until one decides. The slow source, a child process, sits behind a callable
// so that it runs only when its answer could matter.
constexpr int GsettingsTimeoutMs = 500;

}  // namespace

bool DesktopIsDark(const DesktopColours& desktop) {
    if (desktop.portalColourScheme == PortalColourScheme::PreferDark) return true;
    if (desktop.portalColourScheme == PortalColourScheme::PreferLight) return false;
    if (desktop.gnomeColourScheme) {
        // A substring is sought because the printed value keeps its quotes; "'default'" matches
        // neither test and falls through to the theme name.
        if (desktop.gnomeColourScheme->contains(QLatin1String("prefer-dark"))) return true;
        if (desktop.gnomeColourScheme->contains(QLatin1String("prefer-light"))) return false;
    }
    const QString theme = desktop.gtkTheme.toLower();
    if (theme.endsWith(QLatin1String(":dark")) || theme.endsWith(QLatin1String("-dark"))) return true;
    // Lightness runs from 0 to 255, so 128 splits it in half.
    return desktop.windowColour.lightness() < 128;
}

GnomeSettingReader GsettingsReader() {
    return []() -> std::optional<QString> {
        QProcess gsettings;
        gsettings.start(
            QStringLiteral("gsettings"),
            {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")});
        // A program that cannot start, a timeout and a failing exit all count as no setting. The
        // caller is blocked meanwhile; killing and waiting again ends a child still running before
        // its QProcess is destroyed.
        if (!gsettings.waitForFinished(GsettingsTimeoutMs) || gsettings.exitCode() != 0) {
            gsettings.kill();
            gsettings.waitForFinished(GsettingsTimeoutMs);
            return std::nullopt;
        }
        return QString::fromUtf8(gsettings.readAllStandardOutput()).trimmed();
    };
}

DesktopColours ReadDesktopColours(const QColor& windowColour, const GnomeSettingReader& readGnome,
                                  std::optional<PortalColourScheme> portal) {
    DesktopColours desktop{windowColour, qEnvironmentVariable("GTK_THEME"), std::nullopt, portal};
    // A portal that answers NoPreference decides nothing, so GNOME is still asked, just as when no
    // portal answered.
    const bool portalDecides = portal && *portal != PortalColourScheme::NoPreference;
    if (!portalDecides &&
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME"), Qt::CaseInsensitive)) {
        desktop.gnomeColourScheme = readGnome();
    }
    return desktop;
}

bool DrawsDark(ColourScheme scheme, const DesktopColours& desktop) {
    switch (scheme) {
    case ColourScheme::Light: return false;
    case ColourScheme::Dark: return true;
    case ColourScheme::FollowDesktop: return DesktopIsDark(desktop);
    }
    return false;
}

}  // namespace vg::ui
