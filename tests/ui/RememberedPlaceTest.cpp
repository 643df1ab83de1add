// The window's place, size and maximised state remembered for each screen and given back at the next start, where
// the screen is still there and still has room for them.
#include <gtest/gtest.h>

#include <QScreen>

#include "JourneyFixture.h"
#include "window/RememberedPlace.h"

namespace vg::ui::test {
namespace {

// Checks the window's remembered place by running two starts in a row: the first leaves a record
// in the settings, or a test writes one by hand, then Start() and startUp() bring up a new window
// whose geometry is compared. Records are kept under a key made from the screen, so the tests
// build theirs with the same ScreenKey function. Positions are taken relative to the available
// area, whatever screen the tests run on.
class RememberedPlaceTest : public JourneyTest {
protected:
    // A start as the game's own, the levels window of a first start closed.
    void startUp() {
        form->StartUp(std::nullopt);
        QCoreApplication::processEvents();
        journey().Levels().reject();
    }
    QString screenKey() { return ScreenKey(*form->screen()); }
    QRect available() { return form->screen()->availableGeometry(); }
    // Writes a record straight into the settings, geometry as the text x,y,width,height, so that a
    // test can plant values no window would have left.
    void remember(const QString& screen, const QString& geometry, bool maximised = false) {
        journey().Settings().SetValue(QStringLiteral("window/lastScreen"), screen);
        journey().Settings().SetValue(QStringLiteral("window/%1/geometry").arg(screen), geometry);
        journey().Settings().SetValue(QStringLiteral("window/%1/maximised").arg(screen), maximised);
    }
};

TEST_F(RememberedPlaceTest, ThePlaceAndSizeTheWindowWasGivenComeBackAtTheNextStart) {
    startUp();
    // Differs from the starting size, so a window that merely opened at its default would not
    // pass.
    const QSize dragged = form->size() + QSize(40, 30);
    form->move(available().topLeft() + QPoint(50, 60));
    form->resize(dragged);
    QCoreApplication::processEvents();

    Start();
    startUp();
    EXPECT_EQ(form->pos(), available().topLeft() + QPoint(50, 60));
    EXPECT_EQ(form->size(), dragged);
    EXPECT_FALSE(form->isMaximized());
}

TEST_F(RememberedPlaceTest, AMaximisedWindowStartsMaximisedAndGoesBackToItsSizeBefore) {
    startUp();
    form->move(available().topLeft() + QPoint(30, 20));
    // Read before maximising, since size() afterwards gives the maximised size.
    const QSize normal = form->size();
    form->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->isMaximized());

    Start();
    startUp();
    EXPECT_TRUE(form->isMaximized());
    form->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), normal);
}

TEST_F(RememberedPlaceTest, AFirstStartIsRememberedWhereItWasCentred) {
    startUp();
    const QPoint centred = form->pos();
    Start();
    startUp();
    EXPECT_EQ(form->pos(), centred);
}

struct NotGivenBack {
    const char* what;
    bool sameScreen;
    const char* geometry;  // W and H: the available area's width and height
    bool sizeKept;
};

// Found by GoogleTest through argument lookup; a failing case then prints its description instead
// of raw bytes.
void PrintTo(const NotGivenBack& record, std::ostream* out) { *out << record.what; }

class RememberedRecords : public RememberedPlaceTest, public testing::WithParamInterface<NotGivenBack> {};

TEST_P(RememberedRecords, AreGivenBackOnlyWhereTheScreenHasRoom) {
    startUp();
    // The size of a start with nothing remembered, which a rejected record must fall back to.
    const QSize zoomed = form->size();
    const NotGivenBack& record = GetParam();
    // On an area 800 wide, "W,0,400,300" becomes "800,0,400,300", starting just past the right
    // edge. The replacement is case-sensitive, so the lower-case words of the "no numbers" case
    // pass through unchanged.
    const QString geometry = QString::fromLatin1(record.geometry)
                                 .replace(QLatin1Char('W'), QString::number(available().width()))
                                 .replace(QLatin1Char('H'), QString::number(available().height()));
    remember(record.sameScreen ? screenKey() : QStringLiteral("gone-1280x1024-at-0-0"), geometry);
    Start();
    startUp();
    // Holds for accepted and rejected records alike.
    EXPECT_TRUE(available().contains(form->frameGeometry())) << "kept on the screen";
    if (record.sizeKept) {
        EXPECT_NE(form->size(), zoomed);
    } else {
        EXPECT_EQ(form->size(), zoomed);
    }
}

// The cases are named by index because GoogleTest allows no spaces or punctuation in test names.
INSTANTIATE_TEST_SUITE_P(
    Window, RememberedRecords,
    testing::Values(NotGivenBack{"a size that fits, beyond the right edge: moved inside", true, "W,0,400,300", true},
                    NotGivenBack{"wider than the screen", true, "0,0,W,300", false},
                    NotGivenBack{"higher than the screen", true, "0,0,400,H", false},
                    NotGivenBack{"a screen no longer there", false, "0,0,400,300", false},
                    NotGivenBack{"no numbers", true, "here,or,there,0", false},
                    NotGivenBack{"no size", true, "0,0,0,0", false}),
    [](const testing::TestParamInfo<NotGivenBack>& info) { return "case" + std::to_string(info.index); });

TEST(ScreenKey, NamesTheScreenAndItsGeometryInTheSettingsFilesLetters) {
    const QString key = ScreenKey(*QGuiApplication::primaryScreen());
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    // A screen of 1920 by 1080 at the origin gives a key ending in "-1920x1080-at-0-0".
    EXPECT_TRUE(key.endsWith(
        QStringLiteral("-%1x%2-at-%3-%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y())))
        << key.toStdString();
    // The key stands between slashes in the settings names, so a slash of its own would add
    // another level.
    for (const QChar letter : key)
        EXPECT_TRUE(letter.isLetterOrNumber() || letter == QLatin1Char('-')) << key.toStdString();
}

}  // namespace
}  // namespace vg::ui::test
