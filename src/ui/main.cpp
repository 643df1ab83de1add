// Start-up: the application's identity, the main window on an empty 5 by 5 labyrinth, an optional file to open.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "DisplayCheck.h"
#include "Fonts.h"
#include "Pictures.h"
#include "TMainForm.h"

namespace {

const QString ApplicationTitle = QStringLiteral("Vantor and Grusvald");

// The one optional argument: a labyrinth file to open at start.
std::optional<std::string> FileArgument(const QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Puzzle - Maze - Game"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A labyrinth file (.lbr) to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) return std::nullopt;
    return QFile::encodeName(files.constFirst()).toStdString();
}

int RunGame(QApplication& app) {
    const auto file = FileArgument(app);
    vg::ui::TMainForm mainForm;
    mainForm.show();
    if (file) mainForm.OpenLabyrinthFile(*file);
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (!vg::ui::PrepareDisplay(argc, argv)) {
        std::fputs(vg::ui::NoDisplayMessage, stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(VG_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vantorgrusvald.Vantor"));
    QApplication::setWindowIcon(QPixmap::fromImage(vg::ui::ApplicationIcon()));
    QApplication::setFont(vg::ui::WindowFont());
    try {
        return RunGame(app);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, ApplicationTitle, QString::fromLocal8Bit(error.what()));
        return EXIT_FAILURE;
    }
}
