// "As the desktop" through the settings portal: a fake portal on a private session bus (ctest runs this suite under
// dbus-run-session) answers the appearance setting and changes it while the game runs.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTest>

#include "MainFormFixture.h"
#include "board/AppearancePortal.h"
#include "board/SmoothTheme.h"

namespace vg::ui::test {
namespace {

// Plays the desktop's settings service on a session bus and checks that the canvas takes its
// colours from it. The fake owns the portal's name on a bus connection of its own, while the form
// asks through the process's shared session connection, so questions, answers and signals cross
// the bus as between two programs. The result is judged by one canvas pixel, compared with the
// floor colour of the light or dark palette. The fake must be on the bus before the form starts to
// follow it, and the event loop must run for news to arrive.
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The portal's Settings.Read as xdg-desktop-portal answers it: the value in a variant inside a variant.
class FakePortal final : public QDBusVirtualObject {
public:
    FakePortal(QDBusConnection bus, unsigned scheme) : bus_(std::move(bus)), scheme_(scheme) {
        // The object goes up before the name, so a client that sees the name appear already finds
        // something answering at the path.
        bus_.registerVirtualObject(PortalPath, this);
        bus_.registerService(PortalService);
    }
    ~FakePortal() override {
        bus_.unregisterService(PortalService);
        bus_.unregisterObject(PortalPath);
    }
    FakePortal(const FakePortal&) = delete;
    FakePortal& operator=(const FakePortal&) = delete;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false leaves the message unhandled, and Qt answers the caller with an error.
        if (message.interface() != SettingsInterface || message.member() != QLatin1String("Read")) return false;
        const QList<QVariant> arguments = message.arguments();
        // value() gives an empty QVariant past the end, so a call with too few arguments also ends
        // in the NotFound reply.
        if (arguments.value(0) != QStringLiteral("org.freedesktop.appearance") ||
            arguments.value(1) != QStringLiteral("color-scheme")) {
            return connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                            QStringLiteral("no such setting")));
        }
        ++reads;
        const QVariant inner = QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme_)));
        return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(inner))));
    }
    // The desktop's setting changes, and the portal says so to every program.
    void Change(unsigned scheme) {
        scheme_ = scheme;
        // The signal carries the value in one variant, where the reply to Read has two.
        QDBusMessage changed =
            QDBusMessage::createSignal(PortalPath, SettingsInterface, QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme)));
        bus_.send(changed);
    }

    int reads = 0;

private:
    QDBusConnection bus_;
    unsigned scheme_;
};

class DesktopPortal : public MainFormTest {
protected:
    DesktopPortal() : fakeBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"))) {
        open("corridor.lbr");
        form.View1().ThemeItem(ThemeName::Smooth).trigger();
    }
    ~DesktopPortal() override { QDBusConnection::disconnectFromBus(QStringLiteral("portal")); }

    bool onABus() { return QDBusConnection::sessionBus().isConnected() && fakeBus.isConnected(); }
    // QColor::rgb() reports an opaque alpha, so the pixel's alpha is forced to 0xFF before the two
    // are compared.
    QRgb corner() { return form.Canvas().Image().pixel(0, 0) | 0xFF000000u; }
    bool drawnWith(const SmoothColours& colours) {
        return QTest::qWaitFor([&] { return corner() == colours.floor.rgb(); }, 3000);
    }

    QDBusConnection fakeBus;
};

TEST_F(DesktopPortal, SmoothFollowsThePortalsSettingAndEachChangeWhileTheGameRuns) {
    if (!onABus()) GTEST_SKIP() << "needs a session bus of its own (dbus-run-session)";
    // The scheme numbers as the checks below use them: 1 is dark, 2 is light and 0 is no
    // preference.
    FakePortal portal(fakeBus, 1);
    ASSERT_EQ(corner(), LightColours().floor.rgb()) << "a light palette";
    form.FollowPortal(std::make_unique<AppearancePortal>(QDBusConnection::sessionBus()));
    EXPECT_TRUE(drawnWith(DarkColours())) << "the portal prefers dark";
    EXPECT_EQ(portal.reads, 1);

    portal.Change(2);
    EXPECT_TRUE(drawnWith(LightColours())) << "prefers light";
    portal.Change(1);
    EXPECT_TRUE(drawnWith(DarkColours())) << "dark again";
    portal.Change(0);
    EXPECT_TRUE(drawnWith(LightColours())) << "no preference: the light palette decides";

    // The player's choice stands over the desktop's.
    form.View1().ColoursItem(ColourScheme::Dark).trigger();
    portal.Change(2);
    // The expected result is that nothing changes, so there is no condition to poll for; a fixed
    // wait gives the signal time to arrive.
    QTest::qWait(100);
    EXPECT_EQ(corner(), DarkColours().floor.rgb());
}

TEST_F(DesktopPortal, WithoutAPortalOnTheBusThePaletteDecidesAndNothingWaits) {
    if (!onABus()) GTEST_SKIP() << "needs a session bus of its own (dbus-run-session)";
    auto portal = std::make_unique<AppearancePortal>(QDBusConnection::sessionBus());
    // The form takes ownership in the move, but the object stays at the same address, so the
    // reference is usable while the form keeps it.
    const AppearancePortal& asked = *portal;
    form.FollowPortal(std::move(portal));
    QTest::qWait(200);
    EXPECT_FALSE(asked.ColourScheme());
    EXPECT_EQ(corner(), LightColours().floor.rgb());
}

}  // namespace
}  // namespace vg::ui::test
