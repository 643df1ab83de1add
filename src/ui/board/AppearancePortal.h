// The freedesktop appearance setting (org.freedesktop.appearance color-scheme), read through the settings portal
// on the session bus and followed while the game runs.
#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <memory>
#include <optional>

namespace vg::ui {

// The setting's values: no preference (the desktop leaves it to the theme), dark or light.
enum class PortalColourScheme : unsigned { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

class AppearancePortal : public QObject {
    Q_OBJECT
public:
    // Asks at once and answers later: nothing waits on the bus. Without a bus or a portal there it never answers.
    explicit AppearancePortal(QDBusConnection bus);

    // On the session bus where the game has one (its address given, or the user's bus socket there): never one that
    // would be launched for the game alone.
    static std::unique_ptr<AppearancePortal> OnSessionBus();

    // The portal's answer, or its latest change; none yet, or none to be had.
    std::optional<PortalColourScheme> ColourScheme() const { return scheme_; }

signals:
    // The answer came, or the desktop's setting changed.
    void Changed();

private slots:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void Take(const QVariant& value);

    QDBusConnection bus_;
    std::optional<PortalColourScheme> scheme_;
};

}  // namespace vg::ui
