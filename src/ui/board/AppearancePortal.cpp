// The portal's Read wraps the value in a variant of its own, which the newer ReadOne drops; both are unwrapped.
// Read is asked for, as every version of the portal has it.
#include "board/AppearancePortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

namespace vg::ui {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString ColourSchemeKey = QStringLiteral("color-scheme");

// A portal that does not answer in this time is not waited for again.
constexpr int PortalTimeoutMs = 2000;

QVariant Unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

AppearancePortal::AppearancePortal(QDBusConnection bus) : bus_(std::move(bus)) {
    if (!bus_.isConnected()) return;
    // Qt DBus finds the slot's parameter types by name: QDBusVariant's is known only once registered.
    qRegisterMetaType<QDBusVariant>();
    bus_.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(SettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, QStringLiteral("Read"));
    read << AppearanceGroup << ColourSchemeKey;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(read, PortalTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusMessage reply = finished->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            Take(reply.arguments().constFirst());
        }
    });
}

std::unique_ptr<AppearancePortal> AppearancePortal::OnSessionBus() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool hasBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ||
                        (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists());
    if (!hasBus) return nullptr;
    return std::make_unique<AppearancePortal>(QDBusConnection::sessionBus());
}

void AppearancePortal::SettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group == AppearanceGroup && key == ColourSchemeKey) Take(value.variant());
}

void AppearancePortal::Take(const QVariant& value) {
    bool ok = false;
    const uint number = Unwrapped(value).toUInt(&ok);
    // A value this version does not know counts as no preference.
    const PortalColourScheme scheme =
        ok && number <= 2 ? static_cast<PortalColourScheme>(number) : PortalColourScheme::NoPreference;
    scheme_ = scheme;
    emit Changed();
}

}  // namespace vg::ui
