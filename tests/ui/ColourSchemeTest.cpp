// Light or dark: the desktop's signals read in order (the settings portal, GNOME's setting, the GTK theme's name,
// the palette), the player's choice in View > Colours, remembered, and Classic's pixels left alone unless dark is
// chosen.
#include <gtest/gtest.h>

#include <QSettings>

#include "MainFormFixture.h"
#include "board/ColourScheme.h"
#include "board/SmoothTheme.h"
#include "settings/AppSettings.h"

namespace vg::ui::test {
namespace {

// The two window colours are the palette signal: the first has to count as light and the second as
// dark when nothing ranked above the palette decides.
const QColor LightWindow(0xEF, 0xEF, 0xEF);
const QColor DarkWindow(0x30, 0x30, 0x34);

// Most rows set a signal against a lower-ranked one, so a wrong order flips the result:
// 'prefer-light' over both a dark window and "Adwaita:dark" must still give false.
TEST(DesktopIsDark, TakesThePortalThenGnomesSettingThenTheGtkThemesNameThenThePalette) {
    const struct {
        const char* what;
        // Filled in order of window colour, GTK theme name, GNOME setting and portal. Rows that
        // stop early leave the portal without a say, and the GNOME strings carry their own single
        // quotes.
        DesktopColours desktop;
        bool dark;
    } cases[] = {
        {"GNOME asks for dark on a light palette", {LightWindow, "", QString("'prefer-dark'")}, true},
        {"GNOME asks for light under a dark theme", {DarkWindow, "Adwaita:dark", QString("'prefer-light'")}, false},
        {"GNOME's default leaves it to the theme", {LightWindow, "Adwaita:dark", QString("'default'")}, true},
        {"a theme named dark", {LightWindow, "Yaru-dark", std::nullopt}, true},
        {"a light theme", {LightWindow, "Adwaita", std::nullopt}, false},
        {"a dark palette alone", {DarkWindow, "", std::nullopt}, true},
        {"a light palette alone", {LightWindow, "", std::nullopt}, false},
        {"the portal asks for light where GNOME asks for dark",
         {DarkWindow, "", QString("'prefer-dark'"), PortalColourScheme::PreferLight},
         false},
        {"the portal asks for dark on a light palette",
         {LightWindow, "", std::nullopt, PortalColourScheme::PreferDark},
         true},
        {"the portal's no preference leaves it to GNOME",
         {LightWindow, "", QString("'prefer-dark'"), PortalColourScheme::NoPreference},
         true},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopIsDark(c.desktop), c.dark) << c.what;
}

// The environment of this process only, put back afterwards.
class FakeDesktop {
public:
    explicit FakeDesktop(const char* desktop) { qputenv("XDG_CURRENT_DESKTOP", desktop); }
    ~FakeDesktop() { qunsetenv("XDG_CURRENT_DESKTOP"); }
};

// An empty result alone could not tell a skipped reader from one that found nothing, so the calls
// are counted as well.
TEST(ReadDesktopColours, AsksForGnomesSettingOnGnomeOnlyAndOnlyWhereThePortalLeavesItOpen) {
    int asked = 0;
    const GnomeSettingReader reader = [&asked]() -> std::optional<QString> {
        ++asked;
        return QString("'prefer-dark'");
    };
    {
        // The inner block ends this object's life before the GNOME one sets the same variable.
        const FakeDesktop kde("KDE");
        EXPECT_FALSE(ReadDesktopColours(LightWindow, reader).gnomeColourScheme);
    }
    EXPECT_EQ(asked, 0);
    const FakeDesktop gnome("ubuntu:GNOME");
    EXPECT_EQ(ReadDesktopColours(LightWindow, reader).gnomeColourScheme, QString("'prefer-dark'"));
    EXPECT_EQ(asked, 1);
    // The count stays at 1 after this call: a portal preference keeps the reader from running at
    // all.
    EXPECT_FALSE(ReadDesktopColours(LightWindow, reader, PortalColourScheme::PreferLight).gnomeColourScheme)
        << "the portal decides";
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(ReadDesktopColours(LightWindow, reader, PortalColourScheme::NoPreference).gnomeColourScheme);
}

class ColourChoice : public MainFormTest {
protected:
    ColourChoice() : gnome("GNOME") {
        // The lambda reads the member at each call, so a test can change gnomeSetting later and
        // the next reading sees it.
        form.SetGnomeSettingReader([this] { return std::optional<QString>(gnomeSetting); });
        open("corridor.lbr");
    }
    void choose(ColourScheme scheme) { form.View1().ColoursItem(scheme).trigger(); }
    // Forces the alpha byte to opaque so the value compares equal to QColor::rgb(). Under Smooth
    // this pixel shows the floor colour, which differs between light and dark.
    QRgb corner() { return form.Canvas().Image().pixel(0, 0) | 0xFF000000u; }
    QString remembered() {
        // The value is read back through a separate QSettings on the file, so the choice has to be
        // written out first.
        form.JourneyState().Settings().Flush();
        return QSettings(AppSettingsPath(), QSettings::IniFormat).value("view/colours").toString();
    }

    FakeDesktop gnome;
    QString gnomeSetting = "'prefer-dark'";
};

TEST_F(ColourChoice, SmoothFollowsADarkGnomeUnlessThePlayerChoosesLight) {
    form.View1().ThemeItem(ThemeName::Smooth).trigger();
    EXPECT_EQ(form.View1().Colours(), ColourScheme::FollowDesktop);
    EXPECT_EQ(corner(), DarkColours().floor.rgb());
    choose(ColourScheme::Light);
    EXPECT_EQ(corner(), LightColours().floor.rgb());
    EXPECT_EQ(remembered(), "light");
    // Changing the string repaints nothing by itself. Going through Dark first makes the return to
    // FollowDesktop a visible change, from dark floor to light.
    gnomeSetting = "'default'";
    choose(ColourScheme::Dark);
    EXPECT_EQ(corner(), DarkColours().floor.rgb());
    choose(ColourScheme::FollowDesktop);
    EXPECT_EQ(corner(), LightColours().floor.rgb());
    EXPECT_EQ(remembered(), "desktop");
}

TEST_F(ColourChoice, ClassicKeepsTheOriginalsPixelsOnADarkDesktopAndInvertsThemWhenDarkIsChosen) {
    // A deep copy, so later repaints of the canvas cannot alter the reference.
    const QImage original = form.Canvas().Image().copy();
    EXPECT_EQ(pixel(0, 0), Black);  // the line along the top
    EXPECT_EQ(pixel(5, 5), White);
    choose(ColourScheme::Dark);
    QImage inverted = original;
    inverted.invertPixels();
    EXPECT_EQ(form.Canvas().Image(), inverted);
    // GNOME still says 'prefer-dark' here, so getting the first pixels back shows that Classic
    // does not take dark from the desktop.
    choose(ColourScheme::FollowDesktop);
    EXPECT_EQ(form.Canvas().Image(), original);
}

}  // namespace
}  // namespace vg::ui::test
