// Runs the widget tests inside one QApplication, headless unless a platform is chosen, with a settings folder
// of their own that the run removes.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "ScratchDir.h"
#include "board/Fonts.h"

int main(int argc, char** argv) {
    // CTest sets the platform; listing the tests at build time has no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the game remembers goes to a folder of this run, never to the user's own settings.
    const vg::test::ScratchDir settings;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.Path().string()));
    // Light or dark comes from the palette alone, unless a test fakes the desktop: the player's own desktop
    // settings are never read.
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("GTK_THEME");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor and Grusvald"));
    QApplication::setFont(vg::ui::WindowFont());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
