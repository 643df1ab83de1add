// Runs the widget tests inside one QApplication, headless unless a platform is chosen, with a settings folder
// of their own that the run removes.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "Fonts.h"

int main(int argc, char** argv) {
    // CTest sets the platform; listing the tests at build time has no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before anything reads a setting: Qt keeps the folder it first finds.
    const QTemporaryDir settingsHome;
    if (!settingsHome.isValid()) return EXIT_FAILURE;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome.path()));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor and Grusvald"));
    QApplication::setFont(vg::ui::WindowFont());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
